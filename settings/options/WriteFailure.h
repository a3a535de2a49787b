// Telling the user that a file they saved was not written.
#pragma once

#include <string>

class QWidget;

/// Shows that the file at `path` (code page) could not be written.
void ReportWriteFailure(QWidget* parent, const std::string& path);
