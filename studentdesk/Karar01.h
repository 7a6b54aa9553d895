#pragma once

#include "Form.h"

#include <QPointer>
#include <QString>
#include <memory>

namespace Ui {
class TKarar;
}

namespace data {
class DataSet;
class Session;
}

namespace shell {
class TPrgSecurity;
class TSecClient;
}

namespace studentdesk {

class TForm10;

// "Yönetim Kurulu  KARARLARI": the executive board's decisions about the student loaded in the
// course record window, the upload of a scanned decision (PDF) and the list of his files.
class TKarar : public ui::Form
{
    Q_OBJECT
public:
    explicit TKarar(QWidget *parent = nullptr);
    ~TKarar() override;

    shell::TSecClient *Sc;
    const std::unique_ptr<data::DataSet> Ogr;
    const std::unique_ptr<data::DataSet> Cez;
    const std::unique_ptr<data::DataSet> CEzaSab;
    const std::unique_ptr<data::DataSet> kararyukle;
    const std::unique_ptr<data::DataSet> ID;
    // "YKK Dosyaları", created with the program.
    QPointer<TForm10> Form10;

    // What the course record window's decisions button does, for its loaded student.
    // openFor does only the preparation; execFor also shows the window modally.
    void openFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno);
    int execFor(data::Session *session, shell::TPrgSecurity *sec, const QString &ogrno);
    QString ogrNo() const { return m_ogrno; }

    void FormShow();
    void SpeedButton1Click(); // upload
    void SPT2Click();         // file list
    void SpeedButton8Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showFileNotice();
    bool insertFile(const QString &path, const QByteArray &bytes);

    const std::unique_ptr<Ui::TKarar> ui;
    QString m_ogrno;
};

} // namespace studentdesk
