#include "MesajFormu.h"

#include "Binders.h"
#include "DataSet.h"
#include "KullaniciBolumleri.h"
#include "Navigator.h"
#include "PrgSecurity.h"
#include "SecClient.h"
#include "SesControl.h"
#include "TitleBar.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QHideEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace zezud {

namespace {

// The longest text the grid and the edit take.
const int MesajUzunlugu = 4000;

// Sizes the shown columns to their contents but the stretched one; a column whose name an
// earlier column of the result already has ("E.*,F.*" joins) is not shown.
void fitColumns(QTableView *grid, const data::DataSet *ds, const QString &stretched)
{
    for (int c = 0; c < ds->fieldCount(); ++c) {
        if (ds->fieldIndex(ds->fieldName(c)) != c)
            grid->setColumnHidden(c, true);
        if (!grid->isColumnHidden(c)
            && ds->fieldName(c).compare(stretched, Qt::CaseInsensitive) != 0)
            grid->resizeColumnToContents(c);
    }
}

} // namespace

MesajFormu::MesajFormu(shell::TSesControl *ses, shell::TPrgSecurity *sec, QWidget *parent)
    : ui::Form(parent)
    , Sc(new shell::TSecClient(this))
    , Mes(std::make_unique<data::DataSet>())
    , Ses(ses)
    , Sec(sec)
{
    Sc->setObjectName(QStringLiteral("Sc"));
    Mes->setObjectName(QStringLiteral("Mes"));
}

MesajFormu::~MesajFormu() = default;

void MesajFormu::setupControls(const Controls &c, const QString &sql, const QString &keyField)
{
    // A single border without title-bar buttons, fixed at the size the window was laid out in.
    ui::withoutTitleBarButtons(this, ui::Sizing::Fixed);
    ui::refuseWindowManagerClose(this);
    c.exitButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_statusBar = c.statusBar;
    Mes->setSql(sql);
    Mes->setLockOnEdit(true);
    Mes->setDisplayLabel(QStringLiteral("FAKNO"), QStringLiteral("Fak"));
    Mes->setDisplayLabel(QStringLiteral("AKTIF"), QStringLiteral("Ak."));
    Mes->setDisplayLabel(QStringLiteral("TIP"), QStringLiteral("Tp"));
    Mes->setDisplayLabel(QStringLiteral("TARIH"), QStringLiteral("Tarih"));
    Mes->setDisplayLabel(QStringLiteral("MESAJ"), QStringLiteral("Zezud"));

    QStringList columns;
    if (!keyField.isEmpty())
        columns << keyField;
    columns << QStringLiteral("AKTIF") << QStringLiteral("TIP") << QStringLiteral("TARIH")
            << QStringLiteral("MESAJ");
    data::linkGrid(c.grid, Mes.get())->setVisibleColumns(columns);
    c.grid->horizontalHeader()->setStretchLastSection(true);
    QTableView *grid = c.grid;
    data::DataSet *mes = Mes.get();
    connect(Mes.get(), &data::DataSet::opened, grid,
        [grid, mes] { fitColumns(grid, mes, QStringLiteral("MESAJ")); });

    data::bindRadioGroup(c.tip, Mes.get(), QStringLiteral("TIP"), { 1, 2, 3 });
    data::bindRadioGroup(c.aktif, Mes.get(), QStringLiteral("AKTIF"), { 1, 0 });
    data::bindDateEdit(c.tarih, Mes.get(), QStringLiteral("TARIH"));
    c.mesaj->setMaxLength(MesajUzunlugu);
    data::bindLineEdit(c.mesaj, Mes.get(), QStringLiteral("MESAJ"));

    using N = data::Navigator;
    N::Buttons buttons = N::First | N::Prior | N::Next | N::Last | N::Edit | N::Post | N::Insert;
    if (c.cancelButton)
        buttons |= N::Cancel;
    c.navigator->setDataSet(Mes.get());
    c.navigator->setVisibleButtons(buttons);
    for (QToolButton *b : c.navigator->findChildren<QToolButton *>())
        b->setStatusTip(b->toolTip());

    connect(c.exitButton, &QToolButton::clicked, this, &MesajFormu::SpeedButton2Click);
}

data::Session *MesajFormu::session() const
{
    return Ses ? Ses->Session() : nullptr;
}

void MesajFormu::SpeedButton2Click()
{
    accept();
}

void MesajFormu::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void MesajFormu::hideEvent(QHideEvent *event)
{
    // A row left in edit or insert is given up with the window (its lock with it).
    if (!event->spontaneous()
        && (Mes->state() == data::DataSet::Edit || Mes->state() == data::DataSet::Insert))
        Mes->cancel();
    ui::Form::hideEvent(event);
}

bool MesajFormu::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip && m_statusBar) {
        m_statusBar->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return ui::Form::event(event);
}

BirimMesajFormu::BirimMesajFormu(const QString &keyField, shell::TSesControl *ses,
    shell::TPrgSecurity *sec, QWidget *parent)
    : MesajFormu(ses, sec, parent)
    , Bol(std::make_unique<data::DataSet>())
    , m_keyField(keyField)
{
    Bol->setObjectName(QStringLiteral("Bol"));
    // The department picker.
    shell::kullaniciBolumleriKur(*Bol);
    Mes->onNewRecord = [this](data::DataSet &) { MesAfterInsert(); };
}

BirimMesajFormu::~BirimMesajFormu() = default;

void BirimMesajFormu::setupPicker(QTableView *grid, QToolButton *reload)
{
    reload->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    data::linkGrid(grid, Bol.get())
        ->setVisibleColumns(
            { QStringLiteral("FAKNO"), QStringLiteral("BOLUMNO"), QStringLiteral("BOLUMADI") });
    // One row high: the user scrolls through his departments.
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setWordWrap(false);
    grid->setFixedHeight(grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
    data::DataSet *bol = Bol.get();
    // The scroll bar moves through the departments, as the row shown is the current one.
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, grid, [bol](int row) {
        if (bol->isActive() && row != bol->currentRow())
            bol->setCurrentRow(row);
    });
    connect(Bol.get(), &data::DataSet::opened, grid,
        [grid, bol] { fitColumns(grid, bol, QStringLiteral("BOLUMADI")); });
    connect(reload, &QToolButton::clicked, this, &BirimMesajFormu::SpeedButton1Click);
}

void BirimMesajFormu::FormShow()
{
    Mes->setSession(session());
    Bol->setSession(session());
    shell::kullaniciBolumleriAc(*Bol, Sec);
    loadMessages();
    Sc->setActive(true);
}

void BirimMesajFormu::SpeedButton1Click()
{
    loadMessages();
}

void BirimMesajFormu::loadMessages()
{
    const bool picked = Bol->isActive() && !Bol->isEmpty();
    Mes->close();
    Mes->setVariable(QStringLiteral("Fk"), picked ? Bol->field(m_keyField) : QVariant(0));
    Mes->open();
    // Without a department there is nothing a new message could belong to.
    Mes->setReadOnly(!picked);
}

QVariant BirimMesajFormu::shownKey() const
{
    return Mes->variable(QStringLiteral("Fk"));
}

void BirimMesajFormu::MesAfterInsert()
{
    // The key of the messages on screen, even when the picker has moved since they were read.
    Mes->setField(m_keyField, shownKey());
}

} // namespace zezud
