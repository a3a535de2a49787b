/*
 * Keeps the process-wide host pointer; it starts at, and falls back to, a static Qt host.
 */
#include "platform/ui/UiHost.h"

#include "platform/ui/QtUiHost.h"

namespace {
QtUiHost g_qtHost;
UiHost* g_host = &g_qtHost;
} // namespace

UiHost& UiHost::Current() {
    return *g_host;
}

void UiHost::Install(UiHost* host) {
    g_host = host ? host : &g_qtHost;
}
