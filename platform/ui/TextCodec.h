// Code-page strings of the engine as widget texts and back.
#pragma once

#include <QString>

class QWidget;

#include <string>

/// A code-page string as a widget text; bytes that do not convert show as U+FFFD.
QString ToQt(const std::string& native);
/// A widget text in the code page; false (and `native` empty) when the code page cannot
/// hold it.
bool FromQt(const QString& text, std::string& native);
/// FromQt(), reporting a text that the code page cannot hold through the UI host.
bool FromQtChecked(QWidget* parent, const QString& text, std::string& native);
