// The generation wizard: a property sheet in wizard mode holding the wizard's pages.
#pragma once

#include "platform/ui/PropertySheet.h"

class CMakeGuide : public PropertySheet {
    Q_OBJECT

public:
    /// Adds the pages in wizard order; the opener chooses the first page and switches the
    /// sheet to wizard mode.
    explicit CMakeGuide(const QString& caption, QWidget* parent = nullptr);
};
