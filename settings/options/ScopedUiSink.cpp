// Shows the messages of configuration code as message boxes over one window for a while.
#include "settings/options/ScopedUiSink.h"

ScopedUiSink::ScopedUiSink(QWidget* parent) : m_sink(parent), m_previous(&MessageSink::Current()) {
    MessageSink::Install(&m_sink);
}

ScopedUiSink::~ScopedUiSink() {
    MessageSink::Install(m_previous);
}
