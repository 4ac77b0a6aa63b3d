#pragma once

#include "quillmark/Row.h"

/// One message from the broker.
class IQmkMessageRow : public IQmkRow {
public:
    /// The key.
    virtual const char* getMsgID() = 0;
    /// When it was sent.
    virtual double getTime() = 0;
    /// The sender.
    virtual const char* getFrom() = 0;
    /// The server's code for the kind of message.
    virtual const char* getType() = 0;
    /// The server's code for its topic.
    virtual const char* getFeature() = 0;
    /// The text: decoded in the live table and in updates, as sent in a table reader.
    virtual const char* getText() = 0;
    /// The subject line.
    virtual const char* getSubject() = 0;
    /// Whether the decoded text is HTML.
    virtual bool getHTMLFragmentFlag() = 0;
};

/// The same in a live table.
class IQmkMessageTableRow : public IQmkMessageRow {};
