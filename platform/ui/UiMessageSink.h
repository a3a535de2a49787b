// The engine's messages shown as message boxes of the desktop program.
#pragma once

#include "platform/MessageSink.h"

class QWidget;

class UiMessageSink final : public MessageSink {
public:
    explicit UiMessageSink(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }
    void Show(const std::string& text, const std::string& caption, MessageKind kind) override;

private:
    QWidget* m_parent;
};
