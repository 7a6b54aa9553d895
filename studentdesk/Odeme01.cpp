/*
 * Provides the fee-charges dialog and its editors. A grid delegate edits the fee type through a
 * combo, dates through TarihEdit and the paid flag as an in-place toggle, and colours cells by
 * term. TarihEdit is a line edit with a calendar drop-down, both limited to minimumDate through
 * maximumDate. TOdm installs the delegate on its grid and shows a dataset the caller passes to
 * setDataSet; nothing appears until that call, and its close button ends the dialog with Accepted.
 */
#include "Odeme01.h"
#include "ui_Odeme01.h"

#include "DataSet.h"
#include "Dialogs.h"
#include "EkGrid.h"
#include "EkRules.h"
#include "Navigator.h"
#include "SecClient.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace studentdesk {

namespace {

// Used both to parse typed dates and to write them back, so a stored date comes back into the edit
// in the same form.
const QString DateFormat = QStringLiteral("dd.MM.yyyy");

// Matches the column's field name without regard to case; an index whose model is not a DataSet
// matches no field.
bool isField(const QModelIndex &index, const char *name)
{
    const auto *ds = qobject_cast<const data::DataSet *>(index.model());
    return ds && ds->fieldName(index.column()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool isDateField(const QModelIndex &index)
{
    return isField(index, "TAHAKKUKTARIHI") || isField(index, "ODEMETARIHI");
}

// The charges grid's cells: the fee type as its text with a drop-down, dates with the
// calendar drop-down, "Ödm" as a check box storing 1 or 0, every cell coloured by its term.
class OdmDelegate : public CellDelegate
{
public:
    explicit OdmDelegate(QObject *parent) : CellDelegate(parent)
    {
        // Every cell takes its colour from its row's DONEM, so all rows of one term share a
        // colour.
        background = [](const QModelIndex &index) {
            const auto *ds = qobject_cast<const data::DataSet *>(index.model());
            return ds ? harcTahakkukRengi(ds->value(index.row(), QStringLiteral("DONEM"))) : QColor();
        };
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // Cells that are not editable get no editor at all.
        if (!(index.flags() & Qt::ItemIsEditable))
            return nullptr;
        if (isField(index, "ODENDI"))
            return nullptr; // toggled in place
        if (isField(index, "TIP")) {
            auto *combo = new QComboBox(parent);
            // Texts and values are parallel lists, so item i shows text i and stores value i.
            const QStringList texts = harcTipMetinleri();
            const QVariantList values = harcTipDegerleri();
            for (int i = 0; i < texts.size(); ++i)
                combo->addItem(texts.at(i), values.at(i));
            return combo;
        }
        if (isDateField(index))
            return new TarihEdit(parent);
        return CellDelegate::createEditor(parent, option, index);
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor); combo && isField(index, "TIP")) {
            // A stored value missing from the list makes findData return -1, which leaves no item
            // selected.
            combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toInt()));
            return;
        }
        if (auto *date = qobject_cast<TarihEdit *>(editor)) {
            date->setDate(index.data(Qt::EditRole).toDate());
            return;
        }
        CellDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor); combo && isField(index, "TIP")) {
            // With nothing selected the cell keeps its old value.
            if (combo->currentIndex() >= 0)
                model->setData(index, combo->currentData());
            return;
        }
        if (auto *date = qobject_cast<TarihEdit *>(editor)) {
            QDate d;
            // An unreadable or out-of-range date warns and leaves the model unchanged; an emptied
            // field stores null.
            if (!date->readDate(&d)) {
                ui::dialogs().warning(QStringLiteral("Geçerli bir tarih giriniz (01.01.1900 - 31.12.2099)."));
                return;
            }
            model->setData(index, d.isNull() ? QVariant() : QVariant(d));
            return;
        }
        CellDelegate::setModelData(editor, model, index);
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        if (isField(index, "ODENDI") && (index.flags() & Qt::ItemIsEditable)) {
            const bool click = event->type() == QEvent::MouseButtonRelease
                && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
            const bool key = event->type() == QEvent::KeyPress
                && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space;
            if (click || key) {
                // A left-button release or Space flips 1 to 0 and any other value to 1; for
                // example, a null cell becomes 1.
                model->setData(index, index.data(Qt::EditRole).toInt() == 1 ? 0 : 1);
                return true;
            }
        }
        return CellDelegate::editorEvent(event, model, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        CellDelegate::initStyleOption(option, index);
        if (isField(index, "ODENDI")) {
            // The cell is drawn as a check indicator and its text is cleared, so the raw number
            // does not appear beside the box.
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            option->checkState = index.data(Qt::EditRole).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
            option->text.clear();
        } else if (isField(index, "TIP")) {
            // A value missing from the list falls back to the cell's display text.
            const int i = harcTipDegerleri().indexOf(index.data(Qt::EditRole).toInt());
            option->text = i >= 0 ? harcTipMetinleri().at(i) : index.data(Qt::DisplayRole).toString();
        }
    }
};

} // namespace

// TarihEdit

TarihEdit::TarihEdit(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_button(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_edit->setObjectName(QStringLiteral("TarihText"));
    m_edit->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
    m_button->setObjectName(QStringLiteral("TarihButton"));
    m_button->setArrowType(Qt::DownArrow);
    // The button never takes focus, so focus stays in the line edit.
    m_button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);
    connect(m_button, &QToolButton::clicked, this, &TarihEdit::dropDown);
}

// Empty text succeeds with a null date. Otherwise the text must match DateFormat exactly and lie
// between minimumDate and maximumDate; if it does not, the method returns false and leaves *date
// untouched.
bool TarihEdit::readDate(QDate *date) const
{
    const QString text = m_edit->text().trimmed();
    if (text.isEmpty()) {
        *date = QDate();
        return true;
    }
    const QDate d = QDate::fromString(text, DateFormat);
    if (!d.isValid() || d < minimumDate() || d > maximumDate())
        return false;
    *date = d;
    return true;
}

void TarihEdit::setDate(const QDate &date)
{
    m_edit->setText(date.isValid() ? date.toString(DateFormat) : QString());
}

void TarihEdit::dropDown()
{
    QDate current;
    // An unreadable or empty field opens the calendar on today's date.
    if (!readDate(&current) || current.isNull())
        current = QDate::currentDate();
    QDialog *dialog = calendarDialog(this, current);
    if (dialog->exec() == QDialog::Accepted) {
        setDate(dialog->findChild<QCalendarWidget *>()->selectedDate());
        m_edit->setFocus();
    }
    // The dialog is deleted after each use instead of being kept as a child of this widget.
    delete dialog;
}

QDialog *TarihEdit::calendarDialog(QWidget *parent, const QDate &current)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("TarihDialog"));
    dialog->setWindowTitle(QStringLiteral("Tarih"));
    auto *layout = new QVBoxLayout(dialog);
    auto *calendar = new QCalendarWidget(dialog);
    calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setMinimumDate(minimumDate());
    calendar->setMaximumDate(maximumDate());
    calendar->setSelectedDate(current);
    layout->addWidget(calendar);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(QStringLiteral("&Tamam"), dialog);
    ok->setObjectName(QStringLiteral("Tamam"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Vazgeç"), dialog);
    cancel->setObjectName(QStringLiteral("Vazgec"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    // Activating a day accepts the dialog just as OK does.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog, &QDialog::accept);
    return dialog;
}

// TOdm

TOdm::TOdm(QWidget *parent)
    : ui::Form(parent), Sc(new shell::TSecClient(this)), ui(std::make_unique<Ui::TOdm>())
{
    ui->setupUi(this);
    Sc->setObjectName(QStringLiteral("Sc"));
    // The delegate is parented to the grid, so the grid owns it.
    ui->Gr->setItemDelegate(new OdmDelegate(ui->Gr));
    setGridEditing(ui->Gr, true);
    connect(ui->SpeedButton8, &QToolButton::clicked, this, &TOdm::SpeedButton8Click);
}

TOdm::~TOdm() = default;

void TOdm::setDataSet(data::DataSet *hrcTah)
{
    m_hrcTah = hrcTah;
    // Only these six fields are shown, each with a short title.
    showColumns(ui->Gr, hrcTah,
                { { "DONEM", "Dnm" }, { "TIP", "Tip" }, { "MIKTAR", "Tutar" },
                  { "TAHAKKUKTARIHI", "Tah.Tarihi" }, { "ODENDI", "Ödm" }, { "ODEMETARIHI", "Ödeme Tarihi" } });
    ui->DBNavigator1->setDataSet(hrcTah);
}

data::DataSet *TOdm::HrcTah() const
{
    return m_hrcTah;
}

void TOdm::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TOdm::FormShow()
{
    Sc->setActive(true);
}

void TOdm::SpeedButton8Click()
{
    // Closes the dialog with Accepted.
    done(QDialog::Accepted);
}

} // namespace studentdesk
