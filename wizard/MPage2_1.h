// Step 2 on the chosen-files route: pairs of source file and page file.
#pragma once

#include "wizard/GuidePage.h"

#include <string>
#include <utility>
#include <vector>

class QTreeWidget;

class CMPage2_1 : public CGuidePage {
    Q_OBJECT

public:
    CMPage2_1();

    /// The (source, target) rows, in the order added.
    const std::vector<std::pair<std::string, std::string>>& Rows() const { return m_rows; }

protected:
    int OnWizardNext() override;
    int OnWizardBack() override;

private:
    void AddRow();
    void EditRow();
    void DeleteRow();

    QTreeWidget* m_list;
    std::vector<std::pair<std::string, std::string>> m_rows;
};
