// The style option dialog: controls built at run time from the option description.
#include "settings/options/OptionSet.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "config/IniValues.h"
#include "config/OptionNames.h"
#include "config/OptionText.h"
#include "config/StyleOptionFile.h"
#include "platform/ui/TextCodec.h"
#include "platform/ui/UiHost.h"
#include "settings/options/ColorSel.h"
#include "settings/options/CurrentDirectoryKeeper.h"
#include "settings/options/FileButton.h"
#include "settings/options/FontSel.h"
#include "settings/options/ScopedUiSink.h"
#include "settings/options/WriteFailure.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

// The dialog's client area: 284 x 274 dialog units of its 8-point dialog font.
constexpr int kClientWidth = 426;
constexpr int kClientHeight = 445;
// Rows of the layout and where the buttons go once the options need more room.
constexpr int kRow = 20;
// Right edge of every full-width control; the file and font rows put their buttons between 340 and
// this edge.
constexpr int kRightEdge = 400;
// PlaceButtons leaves the buttons on their fixed row at y 411 while the options end at or above
// this height. Otherwise it moves them below the last option and turns scrolling on.
constexpr int kButtonsMoveBelow = 380;
// The scroll range ends at m_layout minus this value: a final m_layout of 575 gives the bar a
// range of 0 to 155.
constexpr int kScrollSlack = 420;
// Every label gets this same object name, so AddControl does not number labels, and the running
// ids from 2000 go only to the other controls.
constexpr int kLabelId = 65535;
constexpr int kFontPixels = 12;
const QString kStcFilter = "Style Config File(*.stc)|*.stc|";

// Object names hold numeric ids as decimal text, e.g. "2003".
QString Name(int id) {
    return QString::number(id);
}

void Show(QWidget* parent, const QString& text) {
    UiHost::Current().ShowMessage(parent, text, "MERLAX", UiHost::Icon::Warning);
}

/// Turns the stored text of a text area back into lines.
QString TextAreaShown(const std::string& stored) {
    // Each backquote becomes a line break, so a stored "a`b" shows as two lines.
    return ToQt(stored).replace('`', '\n');
}

} // namespace

COptionSet::COptionSet(std::string descriptionPath, std::string optionSetPath, QWidget* parent)
    : QDialog(parent), m_descriptionPath(std::move(descriptionPath)),
      m_optionSetPath(std::move(optionSetPath)) {
    setObjectName("146");
    // A provisional title; Build replaces it with the style name read from the description
    // followed by the same text.
    setWindowTitle(QString::fromUtf8("风格选项设置"));
    setFixedSize(kClientWidth, kClientHeight);
    // The rows are fixed in pixels, so the font is too: a larger desktop font would clip them.
    QFont dialogFont = font();
    dialogFont.setPixelSize(kFontPixels);
    setFont(dialogFont);

    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scrollBar);
    m_scrollBar->setGeometry(kClientWidth - barWidth, 0, barWidth, kClientHeight);
    // The content follows the thumb only when it is let go, as the scroll handler decides.
    m_scrollBar->setTracking(false);
    // One line step is one 20-pixel layout row, the same amount OnVScroll moves the content for a
    // line request.
    m_scrollBar->setSingleStep(kRow);
    // With no page step, a click in the trough proposes no movement, and OnVScroll ignores page
    // requests anyway.
    m_scrollBar->setPageStep(0);
    // actionTriggered arrives before the bar applies the action, which lets OnScrollAction
    // overwrite the proposed position afterwards.
    connect(m_scrollBar, &QAbstractSlider::actionTriggered, this, &COptionSet::OnScrollAction);

    // The viewport clips the content widget to the area left of the bar; scrolling moves the
    // content widget inside it rather than each control.
    m_viewport = new QWidget(this);
    m_viewport->setGeometry(0, 0, kClientWidth - barWidth, kClientHeight);
    m_content = new QWidget(m_viewport);
    m_content->setGeometry(0, 0, m_viewport->width(), kClientHeight);

    // Buttons are children of the content widget so they scroll with the options once PlaceButtons
    // moves them below. With auto-default off, OK is the only default button, so Enter presses OK.
    const auto button = [this](const char* text, int id) {
        auto* pushButton = new QPushButton(QString::fromUtf8(text), m_content);
        pushButton->setObjectName(Name(id));
        pushButton->setAutoDefault(false);
        return pushButton;
    };
    // These are the ids 1 to 4 that Button() maps back to the pointers.
    m_ok = button("确定", 1);
    m_cancel = button("取消", 2);
    m_save = button("保存", 3);
    m_load = button("载入", 4);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &COptionSet::PressOk);
    // Cancel closes without collecting or storing anything.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &COptionSet::PressSave);
    connect(m_load, &QPushButton::clicked, this, &COptionSet::PressLoad);

    // Build comes last because it places controls on m_content, then positions the buttons and
    // sets up the scroll bar, so all of these must exist first.
    Build();
}

COptionSet::~COptionSet() = default;

QPushButton* COptionSet::Button(int id) const {
    switch (id) {
    case 1:
        return m_ok;
    case 2:
        return m_cancel;
    case 3:
        return m_save;
    case 4:
        return m_load;
    default:
        return nullptr;
    }
}

void COptionSet::Build() {
    // m_offset is still 0 when the constructor calls this, so the first option starts 10 pixels
    // from the content's top; each option then advances m_layout by its rows.
    m_layout = 10 - m_offset;
    CIniFile description;
    CIniFile options;
    // Any load result other than 1 counts as failure; the message is shown and building continues
    // regardless.
    if (description.Load(m_descriptionPath) != 1)
        Show(this, QString::fromUtf8("找不到文件") + ToQt(m_descriptionPath));
    // The option set file's load result is not checked; every stored value below is shown as
    // GetValue returns it.
    options.Load(m_optionSetPath);

    const std::string styleName = description.GetValue(config::kGlobe, config::kStyleName);
    setWindowTitle(ToQt(styleName) + QString::fromUtf8("风格选项设置"));
    // The title is set before this check, so a missing style name puts the marker text into the
    // title as well.
    if (styleName == INI_NOT_FOUND)
        Show(this, QString::fromUtf8("没有找到选项"));
    else if (styleName == INI_NOT_LOADED)
        Show(this, QString::fromUtf8("文件未打开"));

    // A count that is not an integer falls back to 0, which builds no options; options are
    // numbered from 1 to count.
    const int count =
        config::IntegerOr(description.GetValue(config::kGlobe, config::kOptionsCount), 0);
    // Counts the options so far whose head is "up"; BuildOption subtracts this from the number
    // shown on "yes" headings.
    int upCount = 0;
    for (int option = 1; option <= count; ++option)
        BuildOption(option, description, options, upCount);
    description.Close();
    options.Close();
    // Runs after every option so that m_layout is the bottom of the last row.
    PlaceButtons();
}

// Each entry is appended in creation order, even one with a null window, and CollectValues later
// walks this order. The rectangle is given as edges, so the width is right minus left: 25 to 400
// gives 375.
QWidget* COptionSet::AddControl(int kind, int option, int part, QWidget* window, int left, int top,
                                int right, int bottom) {
    OptionControl entry;
    entry.kind = kind;
    entry.left = left;
    entry.right = right;
    entry.top = top;
    entry.bottom = bottom;
    entry.window = window;
    entry.option = option;
    entry.part = part;
    m_controls.push_back(std::move(entry));
    if (window) {
        // Only unnamed widgets take the next running id, so the four buttons keep 1 to 4 and
        // labels keep their shared name.
        if (window->objectName().isEmpty())
            window->setObjectName(Name(NextId()));
        window->setGeometry(left, top, right - left, bottom - top);
        window->show();
    }
    return window;
}

QWidget* COptionSet::AddLabel(int kind, int option, int part, const QString& text, int left,
                              int top, int right, int bottom) {
    auto* label = new QLabel(text, m_content);
    label->setObjectName(Name(kLabelId));
    return AddControl(kind, option, part, label, left, top, right, bottom);
}

void COptionSet::BuildOption(int option, const CIniFile& description, const CIniFile& options,
                             int& upCount) {
    // Both files use the same numbered section for an option, so one name serves both the
    // description reads and the stored-value reads.
    const std::string section = config::NumberedKey(config::kOptionSection, option);
    const auto describe = [&](const std::string& key) {
        return description.GetValue(section, key);
    };
    const auto stored = [&](const std::string& key) { return options.GetValue(section, key); };

    const std::string head = describe("head");
    int indent = 25;
    // There are three head cases. "up" adds no heading and no gap, and keeps indent 25. "yes" puts
    // "n: headname" on its own row and starts the controls on the next row. Anything else puts a
    // narrow number label on the controls' row and indents them to 35. With heads yes, up, yes on
    // options 1 to 3, option 3 is labelled "2: ".
    if (head == "up") {
        ++upCount;
    } else {
        m_layout += 5;
        if (head == "yes") {
            AddLabel(OPTION_HEAD, option, 0,
                     QString("%1: ").arg(option - upCount) + ToQt(describe("headname")), 5,
                     m_layout, kRightEdge, m_layout + kRow);
            m_layout += kRow;
        } else {
            // This number is the option number itself, without subtracting the "up" options.
            AddLabel(OPTION_HEAD, option, 0, QString("%1: ").arg(option), 5, m_layout, 30,
                     m_layout + kRow);
            indent = 35;
        }
    }

    const int left = indent;
    const std::string type = describe(config::kType);
    const std::string title = describe("title");
    const QString titleText = ToQt(title);
    // Labels are as wide as the title's bytes allow, as the layout has always measured them.
    const int width = 8 * static_cast<int>(title.size());
    // y is the row top for single-row types; the radio branch uses m_layout instead because it
    // advances once per button.
    const int y = m_layout;

    if (type == config::kTypeRadio) {
        // The stored checked value is 1-based like the buttons; 0, a non-number or a value above
        // count leaves every button unchecked.
        const int count = config::IntegerOr(describe("radcount"), 0);
        const int checked = config::IntegerOr(stored(config::kOptionChecked), 0);
        // The group is owned by the dialog and makes this option's buttons exclusive among
        // themselves only.
        auto* group = new QButtonGroup(this);
        for (int button = 1; button <= count; ++button) {
            auto* radio =
                new QRadioButton(ToQt(describe(config::NumberedKey("title%d", button))), m_content);
            group->addButton(radio);
            radio->setChecked(button == checked);
            AddControl(OPTION_RADIO, option, button, radio, left, m_layout, kRightEdge,
                       m_layout + kRow);
            m_layout += kRow;
        }
    } else if (type == config::kTypeCheckbox) {
        auto* box = new QCheckBox(titleText, m_content);
        // Any nonzero stored value checks the box; a non-integer reads as 0 and leaves it clear.
        box->setChecked(config::IntegerOr(stored(config::kOptionChecked), 0) != 0);
        AddControl(OPTION_CHECKBOX, option, 0, box, left, y, kRightEdge, y + kRow);
        m_layout += kRow;
    } else if (type == config::kTypeEdit) {
        AddLabel(OPTION_EDIT, option, 1, titleText, left, y, left + width, y + kRow);
        auto* edit = new QLineEdit(ToQt(stored(config::kOptionEdit)), m_content);
        // Shows the start of a long stored text rather than its end.
        edit->setCursorPosition(0);
        AddControl(OPTION_EDIT, option, 2, edit, left + width + 2, y, kRightEdge, y + kRow);
        m_layout += kRow;
    } else if (type == config::kTypeFile) {
        AddLabel(OPTION_FILE, option, 1, titleText, left, y, left + width, y + kRow);
        auto* edit = new QLineEdit(ToQt(stored(config::kOptionFileName)), m_content);
        edit->setCursorPosition(0);
        // The edit box stops at 335 to leave room for the browse button at 340.
        AddControl(OPTION_FILE, option, 2, edit, left + width + 2, y, 335, y + kRow);
        auto* browse = new CFileButton(edit, ToQt(describe("filetype")), m_content);
        AddControl(OPTION_FILE, option, 3, browse, 340, y, kRightEdge, y + kRow);
        m_layout += kRow;
    } else if (type == config::kTypeTextarea) {
        // The text area's label uses 10 pixels per title byte. The area itself takes 90 pixels
        // below the label row, so the option advances 110 pixels.
        AddLabel(OPTION_TEXTAREA, option, 1, titleText, left, y,
                 left + 10 * static_cast<int>(title.size()), y + kRow);
        auto* area = new QPlainTextEdit(m_content);
        area->setPlainText(TextAreaShown(stored(config::kOptionText)));
        // Without wrapping, each shown line is one stored line, and long lines scroll sideways.
        area->setLineWrapMode(QPlainTextEdit::NoWrap);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        AddControl(OPTION_TEXTAREA, option, 2, area, left, y + kRow, kRightEdge, y + kRow + 90);
        m_layout += kRow + 90;
    } else if (type == config::kTypeColor) {
        AddLabel(OPTION_COLOR, option, 1, titleText, left, y, left + width + 2, y + kRow);
        // The "#" label has part 0 and, like the other labels, yields no value.
        AddLabel(OPTION_COLOR, option, 0, "#", left + width + 10, y, left + width + 18, y + kRow);
        auto* edit = new QLineEdit(ToQt(stored(config::kOptionColor)), m_content);
        // Set after the text, so a stored colour longer than six characters is cut to its first
        // six.
        edit->setMaxLength(6);
        AddControl(OPTION_COLOR, option, 2, edit, left + width + 18, y, left + width + 78,
                   y + kRow);
        auto* choose = new CColorSel(edit, m_content);
        AddControl(OPTION_COLOR, option, 3, choose, left + width + 103, y, left + width + 178,
                   y + kRow);
        m_layout += kRow;
    } else if (type == config::kTypeSelect) {
        AddLabel(OPTION_SELECT, option, 1, titleText, left, y, left + width, y + kRow);
        auto* list = new QComboBox(m_content);
        // Select entries are read from title0 onward, whereas radio buttons start at title1.
        const int count = config::IntegerOr(describe("selcount"), 0);
        for (int entry = 0; entry < count; ++entry)
            list->addItem(ToQt(describe(config::NumberedKey("title%d", entry))));
        const int selected = config::IntegerOr(stored(config::kOptionSelect), 0);
        // A stored index outside 0 to count - 1 selects nothing. With 3 entries, a stored 5 shows
        // an empty box, and CollectValues then reports index -1.
        list->setCurrentIndex(selected >= 0 && selected < count ? selected : -1);
        // The list drops 80 pixels below its row; the closed box keeps the row.
        AddControl(OPTION_SELECT, option, 2, list, left + width + 2, y, kRightEdge, y + kRow);
        // Only the record's bottom grows; AddControl already sized the widget to one row.
        m_controls.back().bottom = y + kRow + 80;
        m_layout += kRow;
    } else if (type == config::kTypeFont) {
        // The record is filled from the stored values, and its description is shown after the
        // title in a two-row, word-wrapped label.
        auto font = std::make_unique<config::FontValue>();
        font->face = stored(config::kOptionFace);
        font->color = stored(config::kOptionColor);
        font->size = config::IntegerOr(stored(config::kOptionSize), 0);
        font->underline = config::IsFlagSet(stored(config::kOptionUnderline));
        font->italic = config::IsFlagSet(stored(config::kOptionItalic));
        font->description = config::FontDescription(font->face, font->size, "#" + font->color,
                                                    font->underline, font->italic);
        auto* label = static_cast<QLabel*>(AddLabel(OPTION_FONT, option, 1,
                                                    titleText + ToQt(font->description), left, y,
                                                    330, y + 2 * kRow));
        label->setWordWrap(true);
        // The change button keeps a raw pointer to the record. It stays valid after the unique_ptr
        // moves into m_controls, because neither that move nor growth of the vector moves the
        // record itself.
        auto* change = new CFontSel(label, font.get(), titleText, m_content);
        AddControl(OPTION_FONT, option, 2, change, 340, y, kRightEdge, y + 2 * kRow);
        // A windowless part-3 entry holds the record, and CollectValues reads the font value only
        // from there.
        AddControl(OPTION_FONT, option, 3, nullptr, 0, 0, 0, 0);
        m_controls.back().font = std::move(font);
        m_layout += 2 * kRow;
    }
}

void COptionSet::PlaceButtons() {
    // For example, options ending at m_layout 500 put the buttons at y 525 in the order OK, Save,
    // Load, Cancel. m_layout becomes 575, the content grows to 575 pixels and the bar gets the
    // range 0 to 155.
    if (m_layout > kButtonsMoveBelow) {
        m_layout += 25;
        const int lefts[] = {21, 108, 196, 283};
        QPushButton* buttons[] = {m_ok, m_save, m_load, m_cancel};
        for (int i = 0; i < 4; ++i)
            buttons[i]->setGeometry(lefts[i], m_layout, 75, 23);
        m_layout += 25;
        // The content never becomes shorter than the client area.
        m_content->resize(m_content->width(), std::max(m_layout, kClientHeight));
        m_scrollBar->setRange(0, m_layout - kScrollSlack);
        m_scrollBar->setValue(0);
        m_scrollBar->setEnabled(true);
        return;
    }
    // Where the dialog resource puts them: 50 x 14 dialog units on row 253.
    const int lefts[] = {32, 125, 219, 312};
    QPushButton* buttons[] = {m_ok, m_save, m_load, m_cancel};
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(lefts[i], 411, 75, 23);
    // Everything fits, so the bar gets an empty range and is disabled, and wheelEvent no longer
    // forwards wheel turns to it.
    m_scrollBar->setRange(0, 0);
    m_scrollBar->setEnabled(false);
}

void COptionSet::OnVScroll(int request, int thumbPosition) {
    switch (request) {
    // setValue clamps to the bar's range, and the offset takes the clamped value, so the two stay
    // equal.
    case kThumbPosition:
        m_scrollBar->setValue(thumbPosition);
        m_offset = m_scrollBar->value();
        break;
    case kLineUp:
        // Line steps need a strict margin. From value 40, a line up goes to 20, but from 20 it
        // stays put; likewise, a line down moves only while value + 20 is below the maximum.
        if (m_scrollBar->value() - kRow > 0) {
            m_scrollBar->setValue(m_scrollBar->value() - kRow);
            m_offset -= kRow;
        }
        break;
    case kLineDown:
        if (m_scrollBar->value() + kRow < m_scrollBar->maximum()) {
            m_scrollBar->setValue(m_scrollBar->value() + kRow);
            m_offset += kRow;
        }
        break;
    default:
        break;
    }
    // The content is repositioned on every request, including ones that changed nothing.
    m_content->move(0, -m_offset);
}

void COptionSet::OnScrollAction(int action) {
    // Qt's slider actions are translated into the request codes OnVScroll understands; page steps
    // become page requests, which it ignores.
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        OnVScroll(kLineUp, 0);
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        OnVScroll(kLineDown, 0);
        break;
    case QAbstractSlider::SliderPageStepSub:
        OnVScroll(kPageUp, 0);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        OnVScroll(kPageDown, 0);
        break;
    case QAbstractSlider::SliderMove:
        // A released thumb (tracking is off) or a wheel turn over the bar.
        OnVScroll(kThumbPosition, m_scrollBar->sliderPosition());
        break;
    default:
        // Any other action becomes a request OnVScroll does not recognise, which keeps the offset
        // as it is.
        OnVScroll(-1, 0);
        break;
    }
    // The bar applies its own proposal after this handler; it must be ours.
    m_scrollBar->setSliderPosition(m_offset);
}

void COptionSet::wheelEvent(QWheelEvent* event) {
    // The wheel over the options turns the scroll bar, within its rules.
    if (m_scrollBar->isEnabled())
        QCoreApplication::sendEvent(m_scrollBar, event);
    else
        event->ignore();
}

// Walks the controls in creation order and appends one value per radio button, checkbox, edit box,
// text area, drop-down list and font record. Labels, buttons and other parts are skipped by their
// part number. Each text is converted to the code page, and the first that cannot be converted
// ends the walk with Refused, leaving values partly filled.
COptionSet::Collected COptionSet::CollectValues(std::vector<config::OptionValue>& values) {
    using config::OptionValue;
    const auto native = [this](const QString& text, std::string& out) {
        return FromQtChecked(this, text, out);
    };
    for (const OptionControl& control : m_controls) {
        const int option = control.option;
        std::string text;
        switch (control.kind) {
        case OPTION_RADIO:
            values.push_back(OptionValue::Radio(
                option, control.part, static_cast<QRadioButton*>(control.window)->isChecked()));
            break;
        case OPTION_CHECKBOX:
            values.push_back(OptionValue::CheckBox(
                option, static_cast<QCheckBox*>(control.window)->isChecked()));
            break;
        case OPTION_EDIT:
        case OPTION_FILE:
        case OPTION_COLOR:
            if (control.part != 2)
                break;
            if (!native(static_cast<QLineEdit*>(control.window)->text(), text))
                return Collected::Refused;
            values.push_back(control.kind == OPTION_EDIT   ? OptionValue::Edit(option, text)
                             : control.kind == OPTION_FILE ? OptionValue::File(option, text)
                                                           : OptionValue::Color(option, text));
            break;
        case OPTION_TEXTAREA:
            if (control.part != 2)
                break;
            // Shown line breaks become carriage return plus line feed before conversion.
            if (!native(static_cast<QPlainTextEdit*>(control.window)
                            ->toPlainText()
                            .replace('\n', QString("\r\n")),
                        text))
                return Collected::Refused;
            values.push_back(OptionValue::TextArea(option, text));
            break;
        case OPTION_SELECT:
            if (control.part == 2)
                values.push_back(OptionValue::Select(
                    option, static_cast<QComboBox*>(control.window)->currentIndex()));
            break;
        case OPTION_FONT:
            // Only the windowless part-3 entry carries a record, so each font option yields
            // exactly one value.
            if (control.part == 3 && control.font)
                values.push_back(OptionValue::Font(option, *control.font));
            break;
        default:
            break;
        }
    }
    return Collected::Done;
}

bool COptionSet::Store(const std::vector<config::OptionValue>& values) {
    // While storing, messages from the configuration code appear as boxes over this dialog; the
    // previous sink returns when this function exits.
    const ScopedUiSink sink(this);
    const config::StoreResult result =
        config::StoreOptionValues(m_optionSetPath, m_descriptionPath, values);
    // Only a failed save is reported here; any result other than Stored also makes this return
    // false.
    if (result == config::StoreResult::SaveFailed)
        ReportWriteFailure(this, m_optionSetPath);
    return result == config::StoreResult::Stored;
}

bool COptionSet::StoreValues() {
    std::vector<config::OptionValue> values;
    if (CollectValues(values) == Collected::Refused)
        return false;
    return Store(values);
}

void COptionSet::PressOk() {
    std::vector<config::OptionValue> values;
    // A text that cannot be stored keeps the dialog open so that it can be corrected.
    if (CollectValues(values) == Collected::Refused)
        return;
    // Store's result is not checked: once the texts convert, the dialog closes as accepted even if
    // nothing was written, after any failure has been shown.
    Store(values);
    done(QDialog::Accepted);
}

void COptionSet::PressSave() {
    const CurrentDirectoryKeeper keeper;
    const QString chosen = UiHost::Current().SaveFileName(this, kStcFilter, ".stc", "config", true);
    keeper.Restore();
    // An empty name means no file was chosen, so nothing is stored or copied.
    if (chosen.isEmpty())
        return;
    // The copy is made even when storing stopped: it then holds the previous values.
    StoreValues();
    std::string path;
    if (!FromQtChecked(this, chosen, path))
        return;
    // The copy goes from the option set file to the chosen path, and a failure names the chosen
    // path.
    if (!config::SaveStyleOptionFile(m_optionSetPath, path))
        ReportWriteFailure(this, path);
}

void COptionSet::PressLoad() {
    const CurrentDirectoryKeeper keeper;
    const QString chosen = UiHost::Current().OpenFileName(this, kStcFilter, ".stc", "config");
    keeper.Restore();
    if (chosen.isEmpty())
        return;
    std::string path;
    if (!FromQtChecked(this, chosen, path))
        return;
    int result = 0;
    {
        // The UI sink is active only for the load call, and the result is acted on after the sink
        // is removed.
        const ScopedUiSink sink(this);
        result = config::LoadStyleOptionFile(path, m_optionSetPath);
    }
    // A reload result ends this dialog with that code, so RunOptionDialog builds a fresh one from
    // the loaded values; other results leave the current controls open.
    if (result == OPTION_DIALOG_RELOAD)
        done(OPTION_DIALOG_RELOAD);
    else if (result == config::STYLE_OPTION_FILE_NOT_WRITTEN)
        ReportWriteFailure(this, m_optionSetPath);
}
