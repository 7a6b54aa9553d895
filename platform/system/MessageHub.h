#pragma once

#include <QObject>

// The application-wide message that tells every rights client to apply the user's rights.
// post() queues it: listeners run after the current event has been handled, as a message
// posted to the application window would.
namespace sys {

class MessageHub : public QObject
{
    Q_OBJECT
public:
    static constexpr int RightsMessage = 256; // QEvent::User + 256

    static MessageHub &instance();
    void post();

signals:
    void rightsMessage();

protected:
    bool event(QEvent *e) override;

private:
    MessageHub() = default;
};

} // namespace sys
