#include "DateTyping.h"

#include "Dialogs.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QItemEditorFactory>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QValidator>

namespace ui {

TypedDate readTypedDate(const QString &text, bool withTime)
{
    TypedDate r;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return r;
    r.state = TypedDate::Incomplete;
    static const QRegularExpression dotted(QStringLiteral(
        R"(^(\d{1,2})[.,/-](\d{1,2})[.,/-](\d{4})(?:[ T]+(\d{1,2})([:.]?)(\d{2}))?$)"));
    static const QRegularExpression digits(
        QStringLiteral(R"(^(\d{2})(\d{2})(\d{4})(?:(\d{2})()(\d{2}))?$)"));
    QRegularExpressionMatch m = dotted.match(t);
    if (!m.hasMatch())
        m = digits.match(t);
    if (!m.hasMatch())
        return r;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return r;
    if (m.captured(4).isEmpty()) {
        // A date alone: the whole value in a date box, midnight in a date-and-time box once
        // the typing ends.
        r.value = QDateTime(date, QTime(0, 0));
        if (!withTime)
            r.state = TypedDate::Complete;
        return r;
    }
    const QString hours = m.captured(4);
    const QTime time(hours.toInt(), m.captured(6).toInt());
    if (!withTime || !time.isValid())
        return r;
    r.value = QDateTime(date, time);
    // "103" may still become 10:30: a one-digit hour without its colon is taken only when
    // the typing ends.
    if (hours.size() == 2 || !m.captured(5).isEmpty())
        r.state = TypedDate::Complete;
    return r;
}

DateTyping::DateTyping(QDateTimeEdit *edit)
    : QObject(edit)
    , m_edit(edit)
{
    setObjectName(QStringLiteral("DateTyping"));
    edit->installEventFilter(this);
}

// The calendar is made when it is first opened, by the mouse or by a key.
void DateTyping::watchCalendar()
{
    if (m_calendarWatched || !m_edit->calendarPopup())
        return;
    if (QCalendarWidget *calendar = m_edit->calendarWidget()) {
        calendar->window()->installEventFilter(this);
        m_calendarWatched = true;
    }
}

// Tab and Shift+Tab leave the box, Up, Down, Page Up and Page Down move in the window or grid
// around it, as they do from a line edit.
bool DateTyping::leavesTheBox(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

bool DateTyping::withTime() const
{
    return m_edit->displayedSections() & (QDateTimeEdit::HourSection | QDateTimeEdit::MinuteSection);
}

bool DateTyping::canBeEmpty() const
{
    return !m_edit->specialValueText().isEmpty();
}

bool DateTyping::isEmptyValue() const
{
    return canBeEmpty() && m_edit->dateTime() == m_edit->minimumDateTime();
}

bool DateTyping::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit) {
        // The calendar of an empty box opens at today, not at the minimum standing for empty.
        if (event->type() == QEvent::Show && isEmptyValue())
            openCalendarAtToday();
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        watchCalendar();
        auto *key = static_cast<QKeyEvent *>(event);
        if (leavesTheBox(key)) {
            // What has been typed is taken first; a text that is no date is refused and the
            // focus stays. The box's own steps (a day, a month, an hour up or down) and its
            // moves between day, month and year are off: the key goes on to the window, or to
            // the grid the box edits a cell of, as from any other box.
            if (!finish())
                return true;
            key->ignore();
            return true;
        }
        if (m_edit->isReadOnly())
            return false;
        const Qt::KeyboardModifiers mods =
            key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const QString text = key->text();
        const QString separators = withTime() ? QStringLiteral(".,/- :") : QStringLiteral(".,/-");
        if (mods == Qt::NoModifier && text.size() == 1
            && (text.at(0).isDigit() || separators.contains(text.at(0)))) {
            type(text);
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Backspace:
            if (mods != Qt::NoModifier)
                return false;
            if (!m_typing) {
                // Backspace over the whole text empties the box; otherwise the date is
                // corrected from its end.
                const auto *line = m_edit->findChild<QLineEdit *>();
                const bool all = line && line->selectedText() == line->text();
                m_typed = isEmptyValue() || all ? QString() : m_edit->text();
                m_typing = true;
            }
            m_typed.chop(1);
            showTyped();
            return true;
        case Qt::Key_Delete:
            if (mods != Qt::NoModifier)
                return false;
            m_typing = true;
            m_typed.clear();
            showTyped();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            // The box's own moves between its sections know nothing of the typed text.
            return m_typing;
        case Qt::Key_Escape:
            cancel();
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            finish();
            return false;
        default:
            // Other characters are no part of a date; left to the box, they would mix with
            // the typed text.
            return m_typing && !text.isEmpty() && text.at(0).isPrint();
        }
    }
    case QEvent::MouseButtonPress:
        watchCalendar();
        finish();
        return false;
    case QEvent::FocusOut:
        finish();
        return false;
    case QEvent::Hide:
        cancel();
        return false;
    default:
        return false;
    }
}

void DateTyping::type(const QString &typed)
{
    if (!m_typing) {
        m_typing = true;
        m_typed.clear();
    }
    if (m_typed.size() >= 20)
        return;
    m_typed += typed;
    showTyped();
    const TypedDate t = readTypedDate(m_typed, withTime());
    if (t.state == TypedDate::Complete)
        take(t.value);
}

bool DateTyping::finish()
{
    if (!m_typing)
        return true;
    const TypedDate t = readTypedDate(m_typed, withTime());
    if (t.state == TypedDate::Empty) {
        m_typing = false;
        if (canBeEmpty())
            m_edit->setDateTime(m_edit->minimumDateTime());
        showValue();
        return true;
    }
    if (t.value.isValid())
        return take(t.value);
    const QString typed = m_typed;
    m_typing = false;
    showValue();
    dialogs().error(QStringLiteral("'%1' geçerli bir tarih değildir.").arg(typed));
    return false;
}

// The typed text given up: the box shows its date again.
void DateTyping::cancel()
{
    if (!m_typing)
        return;
    m_typing = false;
    showValue();
}

bool DateTyping::take(const QDateTime &value)
{
    const QString typed = m_typed;
    m_typing = false;
    const bool outside = value < m_edit->minimumDateTime() || value > m_edit->maximumDateTime()
        || (canBeEmpty() && value.date() == m_edit->minimumDate());
    if (outside) {
        showValue();
        dialogs().error(QStringLiteral("'%1' geçerli bir tarih değildir.").arg(typed));
        return false;
    }
    if (withTime())
        m_edit->setDateTime(value);
    else
        m_edit->setDate(value.date());
    showValue();
    return true;
}

// The typed text stands in the box as typed; the box reads it only when it is taken, so
// that a half-typed date is never stored.
void DateTyping::showTyped()
{
    auto *line = m_edit->findChild<QLineEdit *>();
    if (!line)
        return;
    // Without its validator for a moment: the box's own would turn "31.02" into "28.02".
    const QValidator *validator = line->validator();
    const QSignalBlocker block(line);
    line->setValidator(nullptr);
    line->setText(m_typed);
    line->setCursorPosition(int(m_typed.size()));
    line->setValidator(validator);
}

// Setting the same value makes the box write its text again.
void DateTyping::showValue()
{
    m_edit->setDateTime(m_edit->dateTime());
}

void DateTyping::openCalendarAtToday()
{
    QCalendarWidget *calendar = m_edit->calendarWidget();
    if (!calendar)
        return;
    const QDate today = qBound(m_edit->minimumDate().addDays(1), QDate::currentDate(),
                               m_edit->maximumDate());
    // Blocked, so that the box keeps its empty value until the clerk chooses a day.
    const QSignalBlocker block(calendar);
    calendar->setSelectedDate(today);
    calendar->setCurrentPage(today.year(), today.month());
}

DateCellBox::DateCellBox(QMetaType type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
    , m_edit(new QDateTimeEdit(this))
{
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_edit->setDateTimeRange(QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
                             QDateTime(QDate(2099, 12, 31), QTime(23, 59)));
    m_edit->setDisplayFormat(type.id() == QMetaType::QDateTime ? QStringLiteral("dd.MM.yyyy HH:mm")
                                                               : QStringLiteral("dd.MM.yyyy"));
    m_edit->setSpecialValueText(QStringLiteral(" "));
    m_edit->setFrame(false);
    typeDates(m_edit);
    layout->addWidget(m_edit);
    setFocusProxy(m_edit);
}

QVariant DateCellBox::cellValue() const
{
    if (m_edit->dateTime() == m_edit->minimumDateTime())
        return QVariant(m_type);
    if (m_type.id() == QMetaType::QDate)
        return m_edit->date();
    return m_edit->dateTime();
}

void DateCellBox::setCellValue(const QVariant &value)
{
    QDateTime when;
    if (!value.isNull())
        when = value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0))
                                                  : value.toDateTime();
    m_edit->setDateTime(when.isValid() ? when : m_edit->minimumDateTime());
}

namespace {

    class DateCellFactory : public QItemEditorFactory
    {
    public:
        explicit DateCellFactory(const QItemEditorFactory *builtIn) : m_builtIn(builtIn) { }

        QWidget *createEditor(int userType, QWidget *parent) const override
        {
            if (userType == QMetaType::QDate || userType == QMetaType::QDateTime)
                return new DateCellBox(QMetaType(userType), parent);
            return m_builtIn->createEditor(userType, parent);
        }
        QByteArray valuePropertyName(int userType) const override
        {
            if (userType == QMetaType::QDate || userType == QMetaType::QDateTime)
                return QByteArrayLiteral("cellValue");
            return m_builtIn->valuePropertyName(userType);
        }

    private:
        const QItemEditorFactory *m_builtIn;
    };

} // namespace

void useDateCellBoxes()
{
    static bool used = false;
    if (used)
        return;
    used = true;
    // Qt's own default stays for the other types (a static object of Qt's, never deleted).
    QItemEditorFactory::setDefaultFactory(new DateCellFactory(QItemEditorFactory::defaultFactory()));
}

DateTyping *typeDates(QDateTimeEdit *edit)
{
    if (auto *existing = edit->findChild<DateTyping *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new DateTyping(edit);
}

bool finishTyping(QWidget *widget)
{
    const QList<DateTyping *> typings = widget->findChildren<DateTyping *>();
    for (DateTyping *typing : typings) {
        if (!typing->finish())
            return false;
    }
    return true;
}

} // namespace ui
