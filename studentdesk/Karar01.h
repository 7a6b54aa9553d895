#pragma once

#include "CezaFormu.h"

#include <QPointer>
#include <QString>

namespace Ui {
class TKarar;
}

namespace studentdesk {

class TForm10;

// "Yönetim Kurulu  KARARLARI": the executive board's decisions about the student loaded in the
// course record window, the upload of a scanned decision (PDF) and the list of his files.
class TKarar : public CezaFormu
{
    Q_OBJECT
public:
    explicit TKarar(QWidget *parent = nullptr);
    ~TKarar() override;

    const std::unique_ptr<data::DataSet> kararyukle;
    const std::unique_ptr<data::DataSet> ID;
    // "YKK Dosyaları", created with the program.
    QPointer<TForm10> Form10;

    // The decisions, then the student's files and the next file number.
    void openFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno) override;
    QString ogrNo() const { return m_ogrno; }

    void SpeedButton1Click(); // upload
    void SPT2Click();         // file list

private:
    void showFileNotice();
    bool insertFile(const QString &path, const QByteArray &bytes);

    const std::unique_ptr<Ui::TKarar> ui;
    QString m_ogrno;
};

} // namespace studentdesk
