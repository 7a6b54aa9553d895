#pragma once

#include "ReportModel.h"

#include "Form.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui {
class TBelge1;
}

namespace report {
class LayoutEditor;
}

namespace shell {
class TSecClient;
}

namespace studentdesk {

class TForm1;

// "Belge Şekli Düzenleme": opens the template files of the office's documents in the layout
// editor, where the clerk edits, previews and saves them in the current folder.
class TBelge1 : public ui::Form
{
    Q_OBJECT
public:
    // A document's layout and the template file it is loaded from and saved to (a name
    // without a folder, matched without regard to case).
    struct Rep
    {
        report::Report report;
        QString fileName;
    };

    explicit TBelge1(QWidget *parent = nullptr);
    ~TBelge1() override;

    // Column names of the datasets the documents bind, offered in the editor for data fields.
    static QStringList fieldNames();

    shell::TSecClient *Sc;
    report::LayoutEditor *Bel1Dzn;
    Rep Rep1; // student certificate
    Rep Rep2; // military-service status form
    Rep Rep3; // grade-status document
    Rep Rep4; // transcript
    Rep Rep5; // transcript back side

    void FormShow();
    void ToolbarButton974Click();
    void ToolbarButton975Click();
    void ToolbarButton976Click();
    void ToolbarButton977Click(); // also A1: the English transcript uses the same file
    void ToolbarButton973Click(QObject *Sender); // also A2: the English back side
    void SpeedButton8Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool editReport(Rep &rep);
    void Bel1DznChanged();

    const std::unique_ptr<Ui::TBelge1> ui;
};

// Creates the window and opens it from the main window's menu item "Belge Düzenleme".
void registerBelge1(TForm1 &main);

} // namespace studentdesk
