#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QLabel;
class QWidget;

namespace data {
class DataSet;
}

// The version check and self-update every updating program shares, with or without the
// session panel and the rights component: the program's version label is compared with its
// row in belvokogr.version; when they differ the newer copy is saved from belvokogr.verprog,
// the updater is written out beside the program and started, and the program ends.
namespace shell {

struct ProgramConfig
{
    int programNumber = 0;
    // The program's own file name without folder; empty: this executable's.
    QString ownFileName;
    // The newer copy's file name; empty: the own file name with "y" appended.
    QString newerCopyName;
};

class VersionCheck : public QObject
{
    Q_OBJECT
public:
    explicit VersionCheck(QObject *parent = nullptr);

    ProgramConfig config;
    // The window's parts the check works on (all but versiyon, ver and verprog may be null).
    QPointer<QWidget> mainWindow;
    QPointer<QLabel> versiyon;
    QPointer<QLabel> notice;
    QPointer<QAction> switchedMenu;
    data::DataSet *ver = nullptr;
    data::DataSet *verprog = nullptr;

    QString ownFileName() const;
    QString newerCopyName() const;
    static QString renewerFileName();
    QString versionSql() const;
    QString verprogSql() const;

    // Deletes "Renewer" left by the previous update.
    static void removeRenewer();
    // Reopens `ver` and, when its version differs from the label, updates the program.
    // Returns true when the updater was started and the program is ending.
    bool checkVersion();

private:
    bool runUpdate();
    void keepRunning();
};

} // namespace shell
