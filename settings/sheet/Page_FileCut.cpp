// The file splitting page of the settings sheet.
#include "settings/sheet/Page_FileCut.h"

#include "config/ConfigNames.h"
#include "config/IniFile.h"
#include "platform/ui/ControlNames.h"
#include "platform/ui/IntegerField.h"
#include "platform/ui/TextCodec.h"
#include "settings/sheet/SetSheet.h"
#include "settings/sheet/SheetValues.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

// Stored words for the split mode, indexed like m_mode: 0 never splits, 1 always splits, 2 splits
// when the file is larger than the threshold. OnApply writes the same words back.
const char* const kModeWords[] = {"no", "yes", "when"};
// Stored words for the split method, indexed like m_way: 0 splits by piece size, 1 at a marker, 2
// by chapter.
const char* const kWayWords[] = {"big", "flag", "chapter"};

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enable) {
    for (QWidget* widget : widgets)
        widget->setEnabled(enable);
}

// Returns the index of word in the three-entry table, or -1 when it matches none, such as an empty
// or misspelt value.
int WordIndex(const std::string& word, const char* const (&words)[3]) {
    for (int i = 0; i < 3; ++i) {
        if (word == words[i])
            return i;
    }
    return -1;
}

} // namespace

// Only builds and lays out the widgets and wires their signals; OnInitDialog reads the values.
CPage_FileCut::CPage_FileCut(QWidget* parent) : PropertyPage(140, Utf8("文件分割设置"), parent) {
    auto* layout = new QVBoxLayout(this);

    auto* whether = new QGroupBox(Utf8("是否分割文件"), this);
    auto* whetherLayout = new QVBoxLayout(whether);
    // The button groups make each set of three radio buttons exclusive.
    auto* modes = new QButtonGroup(this);
    const char* const modeTexts[] = {"不分割文件", "总是分割文件", "文件大于"};
    for (int i = 0; i < 3; ++i) {
        m_mode[i] = Named(new QRadioButton(Utf8(modeTexts[i]), whether), 1024 + i);
        modes->addButton(m_mode[i]);
    }
    m_moreThan = Named(new QLineEdit(whether), 1019);
    // The up-down control is tied to the threshold edit box; OnInitDialog sets its range.
    m_moreThanSpin = Named(new UpDownControl(m_moreThan, whether), 1043);
    whetherLayout->addWidget(m_mode[0]);
    whetherLayout->addWidget(m_mode[1]);
    auto* threshold = new QHBoxLayout;
    threshold->setSpacing(4);
    threshold->addWidget(m_mode[2]);
    threshold->addWidget(m_moreThan);
    threshold->addWidget(m_moreThanSpin);
    threshold->addWidget(new QLabel(Utf8("KB 时分割文件"), whether));
    threshold->addStretch(1);
    whetherLayout->addLayout(threshold);
    layout->addWidget(whether);

    // The method frame greys with its labels; the controls inside keep their own states.
    auto* method = Named(new QGroupBox(Utf8("分割方法"), this), 1044);
    auto* grid = new QGridLayout(method);
    grid->setHorizontalSpacing(6);
    auto* ways = new QButtonGroup(this);
    const char* const wayTexts[] = {"每隔", "遇到", "按章回分割"};
    for (int i = 0; i < 3; ++i) {
        m_way[i] = Named(new QRadioButton(Utf8(wayTexts[i]), method), 1027 + i);
        ways->addButton(m_way[i]);
    }
    m_cutSize = Named(new QLineEdit(method), 1022);
    m_cutSizeSpin = Named(new UpDownControl(m_cutSize, method), 1031);
    auto* pieceLabel = Named(new QLabel(Utf8("KB 分割文件"), method), 1045);
    m_cutFlag = Named(new QLineEdit(method), 1001);
    auto* markerLabel = Named(new QLabel(Utf8("标记时分割文件"), method), 1046);
    auto* keywords = Named(new QLabel(Utf8("关键字:"), method), 1047);
    m_word1 = Named(new QLineEdit(method), 1002);
    m_word2 = Named(new QLineEdit(method), 1038);
    auto* gapLabel = Named(new QLabel(Utf8("最大间隔:"), method), 1048);
    m_distance = Named(new QLineEdit(method), 1032);
    auto* byteLabel = Named(new QLabel("Byte", method), 1049);

    // The three numeric boxes share one fixed width so that the labels after them line up.
    for (QLineEdit* number : {m_moreThan, m_cutSize, m_distance})
        number->setFixedWidth(64);
    auto* piece = new QHBoxLayout;
    piece->setSpacing(4);
    piece->addWidget(m_cutSize);
    piece->addWidget(m_cutSizeSpin);
    piece->addWidget(pieceLabel);
    piece->addStretch(1);
    grid->addWidget(m_way[0], 0, 0);
    grid->addLayout(piece, 0, 1, 1, 2);
    auto* marker = new QHBoxLayout;
    marker->setSpacing(4);
    marker->addWidget(m_cutFlag, 1);
    marker->addWidget(markerLabel);
    grid->addWidget(m_way[1], 1, 0);
    grid->addLayout(marker, 1, 1, 1, 2);
    // The chapter button spans all three columns; its keyword and gap rows below are indented 20
    // pixels under it.
    grid->addWidget(m_way[2], 2, 0, 1, 3);
    auto* words = new QHBoxLayout;
    words->addSpacing(20);
    words->addWidget(keywords);
    words->addWidget(m_word1, 1);
    words->addWidget(m_word2, 1);
    grid->addLayout(words, 3, 0, 1, 3);
    auto* gap = new QHBoxLayout;
    gap->setSpacing(4);
    gap->addSpacing(20);
    gap->addWidget(gapLabel);
    gap->addWidget(m_distance);
    gap->addWidget(byteLabel);
    gap->addStretch(1);
    grid->addLayout(gap, 4, 0, 1, 3);
    // Column 2 takes the spare width, so the first two columns stay as narrow as their contents.
    grid->setColumnStretch(2, 1);
    layout->addWidget(method);
    layout->addStretch(1);

    // Each group lists the widgets Enable switches together. The chapter group includes its own
    // labels, while the piece and marker labels sit with the frame in kMethodLabels.
    m_groups[kThreshold] = {m_moreThan, m_moreThanSpin};
    m_groups[kPieceSize] = {m_cutSize, m_cutSizeSpin};
    m_groups[kMarker] = {m_cutFlag};
    m_groups[kChapter] = {keywords, m_word1, m_word2, gapLabel, m_distance, byteLabel};
    m_groups[kMethodRadios] = {m_way[0], m_way[1], m_way[2]};
    m_groups[kMethodLabels] = {method, pieceLabel, markerLabel};

    for (int i = 0; i < 3; ++i) {
        // clicked fires only for the user's clicks, not for setChecked, so OnInitDialog's checks
        // do not mark the page modified.
        connect(m_mode[i], &QRadioButton::clicked, this, [this, i] { ModeClicked(i); });
        connect(m_way[i], &QRadioButton::clicked, this, [this, i] { WayClicked(i); });
    }
    // textEdited likewise ignores setText, so only typing marks the page modified.
    for (QLineEdit* edit : {m_moreThan, m_cutSize, m_cutFlag, m_word1, m_word2, m_distance})
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    for (UpDownControl* spin : {m_moreThanSpin, m_cutSizeSpin})
        connect(spin, &UpDownControl::Stepped, this, [this] { SetModified(); });
}

void CPage_FileCut::Enable(Group group, bool enable) {
    for (QWidget* widget : m_groups[group])
        widget->setEnabled(enable);
}

void CPage_FileCut::OnInitDialog() {
    // Ranges are set before positions: 1 to 1024 here for the piece size, and 1 to 5120 below for
    // the threshold, the same bounds OnKillActive checks.
    m_cutSizeSpin->SetRange(1, 1024);
    m_settingsPath = CSetSheet::SettingsPathOf(this);
    CIniFile settings;
    settings.Load(m_settingsPath);

    // A word the page does not know checks no button and disables nothing.
    const int mode = WordIndex(settings.GetValue(config::kFileCut, config::kIsCut), kModeWords);
    m_cut.mode = mode;
    if (mode >= 0)
        m_mode[mode]->setChecked(true);
    // Mode 0 disables every group, mode 1 only the threshold, and mode 2 nothing.
    if (mode == 0) {
        for (Group group :
             {kThreshold, kPieceSize, kMarker, kChapter, kMethodLabels, kMethodRadios})
            Enable(group, false);
    } else if (mode == 1) {
        Enable(kThreshold, false);
    }

    // m_threshold and m_pieceSize are the numbers OnKillActive passes to CheckInteger along with
    // their edit boxes.
    m_cut.moreThan = sheet::ReadInteger(settings, config::kFileCut, config::kMoreThan);
    m_threshold = m_cut.moreThan;
    m_moreThanSpin->SetRange(1, 5120);
    m_moreThanSpin->SetPos(m_threshold);
    m_moreThan->setText(QString::number(m_threshold));

    const int way = WordIndex(settings.GetValue(config::kFileCut, config::kWay), kWayWords);
    m_cut.way = way;
    if (way >= 0)
        m_way[way]->setChecked(true);
    // At start the method disables single controls rather than groups, so the chapter labels stay
    // enabled while another method is chosen; WayClicked later switches whole groups.
    if (way == 0)
        SetEnabled({m_cutFlag, m_word1, m_word2, m_distance}, false);
    else if (way == 1)
        SetEnabled({m_cutSize, m_cutSizeSpin, m_word1, m_word2, m_distance}, false);
    else if (way == 2)
        SetEnabled({m_cutFlag, m_cutSize, m_cutSizeSpin}, false);

    m_cut.word1 = settings.GetValue(config::kFileCut, config::kWord1);
    m_cut.word2 = settings.GetValue(config::kFileCut, config::kWord2);
    m_cut.distance = sheet::ReadInteger(settings, config::kFileCut, config::kDistance);
    m_cut.cutSize = sheet::ReadInteger(settings, config::kFileCut, config::kCutSize);
    m_cut.cutFlag = settings.GetValue(config::kFileCut, config::kCutFlag);
    m_pieceSize = m_cut.cutSize;
    m_word1->setText(ToQt(m_cut.word1));
    m_word2->setText(ToQt(m_cut.word2));
    m_distance->setText(QString::number(m_cut.distance));
    m_cutSize->setText(QString::number(m_pieceSize));
    m_cutFlag->setText(ToQt(m_cut.cutFlag));
    settings.Close();
}

// Any mode but 0 turns the method frame and buttons back on, and enables the threshold only for
// mode 2. Of the three method groups, only the one whose button is checked comes on, so with no
// method checked all three stay off. For example, mode 2 with the marker method checked enables
// the threshold and marker, and disables piece size and chapter.
void CPage_FileCut::ModeClicked(int mode) {
    if (mode == 0) {
        for (Group group :
             {kThreshold, kPieceSize, kMarker, kChapter, kMethodLabels, kMethodRadios})
            Enable(group, false);
    } else {
        Enable(kThreshold, mode == 2);
        Enable(kMethodLabels, true);
        Enable(kMethodRadios, true);
        Enable(kPieceSize, m_way[0]->isChecked());
        Enable(kMarker, m_way[1]->isChecked());
        Enable(kChapter, m_way[2]->isChecked());
    }
    SetModified();
}

void CPage_FileCut::WayClicked(int way) {
    // Exactly one method group is enabled: the one for the clicked button.
    Enable(kPieceSize, way == 0);
    Enable(kMarker, way == 1);
    Enable(kChapter, way == 2);
    SetModified();
}

// The threshold is checked first, and && stops there, so the piece size is not checked while the
// threshold fails.
bool CPage_FileCut::OnKillActive() {
    // Disabled boxes are checked too: the values are written whatever the mode.
    return CheckInteger(this, m_moreThan, 1, 5120, m_threshold) &&
           CheckInteger(this, m_cutSize, 1, 1024, m_pieceSize);
}

// All six texts are converted to the code page before the file is touched; the first that fails
// gets focus, and the function returns false with nothing written.
bool CPage_FileCut::OnApply() {
    std::string moreThan, cutSize, cutFlag, word1, word2, distance;
    const std::pair<QLineEdit*, std::string*> texts[] = {
        {m_moreThan, &moreThan}, {m_cutSize, &cutSize}, {m_cutFlag, &cutFlag},
        {m_word1, &word1},       {m_word2, &word2},     {m_distance, &distance},
    };
    for (const auto& [edit, text] : texts) {
        if (!FromQtChecked(this, edit->text(), *text)) {
            edit->setFocus();
            return false;
        }
    }

    CIniFile settings;
    settings.Load(m_settingsPath);
    // With no mode button checked, the chained test falls through to "when"; with no method
    // button, to "chapter". The words match the tables above, so reopening the page checks the
    // same buttons.
    const char* mode = m_mode[0]->isChecked() ? "no" : m_mode[1]->isChecked() ? "yes" : "when";
    const char* way = m_way[0]->isChecked() ? "big" : m_way[1]->isChecked() ? "flag" : "chapter";
    settings.SetValue(config::kFileCut, config::kIsCut, mode);
    // The texts are written as typed; the distance has no range check.
    settings.SetValue(config::kFileCut, config::kMoreThan, moreThan);
    settings.SetValue(config::kFileCut, config::kWay, way);
    settings.SetValue(config::kFileCut, config::kCutSize, cutSize);
    settings.SetValue(config::kFileCut, config::kCutFlag, cutFlag);
    settings.SetValue(config::kFileCut, config::kWord1, word1);
    settings.SetValue(config::kFileCut, config::kWord2, word2);
    settings.SetValue(config::kFileCut, config::kDistance, distance);
    sheet::SaveAndClose(this, settings);
    return true;
}
