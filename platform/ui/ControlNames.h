// Widgets carry their resource ids as object names; fixed texts are UTF-8 in the source.
#pragma once

#include <QString>

/// Gives `widget` its resource id as object name, so tests and readers find "1019" where the
/// dialog has control 1019.
template <typename T> T* Named(T* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

/// A fixed text of the system as a widget text.
inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}
