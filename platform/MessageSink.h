// The one way the engine reaches the user: a message with a caption, shown by the front end.
#pragma once

#include <string>

enum class MessageKind { Information, Warning, Error };

/// Front ends install their own sink: the desktop program shows a message box, the command
/// line prints to stderr, tests record. Texts and captions are in the current code page.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Show(const std::string& text, const std::string& caption, MessageKind kind) = 0;

    /// The installed sink; a sink that writes to stderr until a front end installs one.
    static MessageSink& Current();
    /// Installs `sink` (not owned); nullptr restores the stderr sink.
    static void Install(MessageSink* sink);
};

/// Shorthand for MessageSink::Current().Show().
void ShowMessage(const std::string& text, const std::string& caption,
                 MessageKind kind = MessageKind::Error);
