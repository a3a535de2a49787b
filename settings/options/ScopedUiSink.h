// Shows the messages of configuration code as message boxes over one window for a while.
#pragma once

#include "platform/ui/UiMessageSink.h"

/// Installs a message sink that shows through the UI host with `parent` as owner, and puts
/// the previous sink back when it goes out of scope.
class ScopedUiSink {
public:
    explicit ScopedUiSink(QWidget* parent);
    ~ScopedUiSink();
    ScopedUiSink(const ScopedUiSink&) = delete;
    ScopedUiSink& operator=(const ScopedUiSink&) = delete;

private:
    UiMessageSink m_sink;
    MessageSink* m_previous;
};
