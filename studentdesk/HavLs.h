#pragma once

#include "Form.h"

#include <QVariant>
#include <memory>

namespace Ui {
class THavLs;
}

namespace data {
class DataSet;
class Session;
}

namespace studentdesk {

// "Havuz Dersleri": every section of every course of a course pool, all years.
class THavLs : public ui::Form
{
    Q_OBJECT
public:
    explicit THavLs(QWidget *parent = nullptr);
    ~THavLs() override;

    const std::unique_ptr<data::DataSet> Der;

    // openFor does only the preparation; execFor also shows the window modally.
    void openFor(data::Session *session, const QVariant &havuzNo);
    int execFor(data::Session *session, const QVariant &havuzNo);

private:
    const std::unique_ptr<Ui::THavLs> ui;
};

} // namespace studentdesk
