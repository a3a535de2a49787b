// One page of a property sheet: built in its constructor, filled on first display, written
// back on Apply; in wizard mode it also decides the Next and Back steps.
#pragma once

#include <QString>
#include <QWidget>

class PropertySheet;

class PropertyPage : public QWidget {
    Q_OBJECT

public:
    /// `dialogId` is the page's dialog resource number, kept as its object name.
    PropertyPage(int dialogId, const QString& caption, QWidget* parent = nullptr);

    int DialogId() const { return m_dialogId; }
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    /// The sheet that holds the page; null until it is added to one.
    PropertySheet* Sheet() const { return m_sheet; }
    bool IsInitialised() const { return m_initialised; }

    /// Marks the page changed (enables the sheet's Apply button) or unchanged.
    void SetModified(bool modified = true);
    bool IsModified() const { return m_modified; }

    /// The page's control with this resource id, or null.
    QWidget* Control(int id) const;

protected:
    friend class PropertySheet;

    /// First display: read the values into the controls.
    virtual void OnInitDialog() {}
    /// The page becomes current.
    virtual void OnSetActive() {}
    /// The user leaves the page (another tab, OK, Apply, Next): validate; false keeps it.
    virtual bool OnKillActive() { return true; }
    /// OK or Apply: write the page's values; false keeps the sheet open on this page.
    virtual bool OnApply() { return true; }
    /// Wizard Next: 0 takes the default step from the page then current (a handler may make
    /// another page current first); -1 stays.
    virtual int OnWizardNext() { return 0; }
    /// Wizard Back, likewise.
    virtual int OnWizardBack() { return 0; }
    /// Wizard Finish: false keeps the wizard open.
    virtual bool OnWizardFinish() { return true; }

private:
    PropertySheet* m_sheet = nullptr;
    int m_dialogId;
    QString m_caption;
    bool m_initialised = false;
    bool m_modified = false;
};
