/*
 * Holds one message and ties its fields to the columns of the messages table, with the message ID
 * as the key. The server delivers the whole record, and only the change mask is written
 * atomically.
 */
#pragma once

#include <string>

#include "rows/ColumnList.h"

namespace quillmark {

struct MessageData {
    std::string msgID;
    double time = 0;
    std::string from;
    std::string type;
    std::string feature;
    std::string text;
    std::string subject;
    bool htmlFragmentFlag = false;

    // Bit i stands for column i, so a change of Text, at index 5, sets 0x20.
    LiveCell<ColumnMask> changedMask;
};

template <>
struct TableLayout<MessageData> {
    static constexpr QmkTableType kType = QmkTableType::MESSAGES;
    static constexpr int kServerColumns = 8;
    static constexpr ColumnList kColumns{
        Col<&MessageData::msgID>{"MsgID"},     Col<&MessageData::time>{"Time", kDate},
        Col<&MessageData::from>{"From"},       Col<&MessageData::type>{"Type"},
        Col<&MessageData::feature>{"Feature"}, Col<&MessageData::text>{"Text"},
        Col<&MessageData::subject>{"Subject"}, Col<&MessageData::htmlFragmentFlag>{"HTMLFragmentFlag"},
    };
};

}  // namespace quillmark
