// The file splitting page of the settings sheet: whether, when and how texts are split.
#pragma once

#include "platform/ui/PropertyPage.h"
#include "settings/SettingsRecords.h"

#include <string>
#include <vector>

class QLineEdit;
class QRadioButton;
class UpDownControl;

class CPage_FileCut : public PropertyPage {
    Q_OBJECT

public:
    explicit CPage_FileCut(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    bool OnKillActive() override;
    bool OnApply() override;

private:
    // Six groups, the same number as the six widget lists in m_groups; Enable takes one group with
    // an on or off flag.
    enum Group { kThreshold, kPieceSize, kMarker, kChapter, kMethodRadios, kMethodLabels };

    void Enable(Group group, bool enable);
    void ModeClicked(int mode);
    void WayClicked(int way);

    std::string m_settingsPath;
    CutSettings m_cut;
    // The threshold and piece size as whole numbers, both 0 until set.
    int m_threshold = 0;
    int m_pieceSize = 0;

    // Three radio buttons each for the mode and the way; ModeClicked and WayClicked take a
    // position as an int.
    QRadioButton* m_mode[3];
    QRadioButton* m_way[3];
    QLineEdit* m_moreThan;
    UpDownControl* m_moreThanSpin;
    QLineEdit* m_cutSize;
    UpDownControl* m_cutSizeSpin;
    QLineEdit* m_cutFlag;
    QLineEdit* m_word1;
    QLineEdit* m_word2;
    QLineEdit* m_distance;
    // Six widget lists, one for each Group value in count.
    std::vector<QWidget*> m_groups[6];
};
