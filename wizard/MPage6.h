// Step 6: builds the output plan and lets the user confirm and change names and titles.
#pragma once

#include "engine/OutputPlanner.h"
#include "wizard/GuidePage.h"

#include <string>

struct FileNode;
class QTreeWidget;

class CMPage6 : public CGuidePage {
    Q_OBJECT

public:
    CMPage6();

protected:
    void OnInitDialog() override;
    /// Builds the plan when none exists.
    void OnSetActive() override;
    int OnWizardNext() override;
    /// Discards the plan.
    int OnWizardBack() override;

private:
    void BuildPlan();
    void FillList();
    /// The n-th page record of the plan (from 0), or null.
    FileNode* PageRecord(int n) const;
    void Modify();
    void Delete();
    std::string ReadPageExtension() const;

    OutputPlanner m_planner; ///< One per wizard run: it keeps the name counter.
    std::string m_cutFolder;
    std::string m_pageExtension;
    QTreeWidget* m_list;
};
