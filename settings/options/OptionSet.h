// The style option dialog: one group of controls per option of a style's option description,
// filled from the option set file in force; OK stores the values, Save and Load copy ".stc"
// files.
#pragma once

#include "config/OptionStore.h"
#include "settings/options/OptionControl.h"

#include <QDialog>
#include <string>
#include <vector>

class CIniFile;
class QPushButton;
class QScrollBar;

class COptionSet : public QDialog {
    Q_OBJECT

public:
    /// Vertical scroll requests, numbered as the platform's scroll bar sends them.
    enum ScrollRequest {
        kLineUp = 0,
        kLineDown = 1,
        kPageUp = 2,
        kPageDown = 3,
        kThumbPosition = 4,
        kThumbTrack = 5,
    };

    /// Builds every control at once from the two files (code-page paths). An unreadable
    /// description is reported and leaves the dialog without options; an unreadable option set
    /// file leaves the controls showing the not-loaded marker.
    COptionSet(std::string descriptionPath, std::string optionSetPath, QWidget* parent = nullptr);
    ~COptionSet() override;

    /// Writes the controls' values and their show texts into the option set file. False when
    /// nothing was stored: a text the code page cannot hold (refused with a message), a type
    /// or value key the file does not match, or a file that could not be written (each shown).
    bool StoreValues();

    /// Scrolls the options: line requests by 20 pixels within the range, the released thumb
    /// to its position; other requests change nothing.
    void OnVScroll(int request, int thumbPosition);

    const std::string& DescriptionPath() const { return m_descriptionPath; }
    const std::string& OptionSetPath() const { return m_optionSetPath; }
    const std::vector<OptionControl>& Controls() const { return m_controls; }
    int ScrollOffset() const { return m_offset; }
    /// The top of the row after the last one built (after the buttons when they moved).
    int LayoutPosition() const { return m_layout; }
    QScrollBar* VerticalScrollBar() const { return m_scrollBar; }
    /// The area that holds every option control and the buttons; scrolling moves it.
    QWidget* Content() const { return m_content; }
    /// 1 OK, 2 cancel, 3 save, 4 load.
    QPushButton* Button(int id) const;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Collected { Done, Refused };

    void Build();
    void BuildOption(int option, const CIniFile& description, const CIniFile& options,
                     int& upCount);
    void PlaceButtons();
    QWidget* AddControl(int kind, int option, int part, QWidget* window, int left, int top,
                        int right, int bottom);
    QWidget* AddLabel(int kind, int option, int part, const QString& text, int left, int top,
                      int right, int bottom);
    int NextId() { return m_nextId++; }
    Collected CollectValues(std::vector<config::OptionValue>& values);
    bool Store(const std::vector<config::OptionValue>& values);
    void OnScrollAction(int action);

    void PressOk();
    void PressSave();
    void PressLoad();

    std::string m_descriptionPath;
    std::string m_optionSetPath;
    std::vector<OptionControl> m_controls;
    int m_offset = 0;
    int m_layout = 0;
    int m_nextId = 2000;
    QWidget* m_viewport;
    QWidget* m_content;
    QScrollBar* m_scrollBar;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_save;
    QPushButton* m_load;
};
