#include "wizard/MakeGuide.h"

#include "wizard/MPage0.h"

CMakeGuide::CMakeGuide(const QString& caption, QWidget* parent) : PropertySheet(caption, parent) {
    AddPage(new CMPage0);
}
