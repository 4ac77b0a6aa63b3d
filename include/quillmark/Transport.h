#pragma once

#include "quillmark/Export.h"

class IQmkSession;

/// The entry to the library. Its settings hold for the whole process. Safe from any thread.
class QMK_API CQmkTransport {
public:
    /// A new, DISCONNECTED session, which the caller releases; null when memory runs out.
    static IQmkSession* createSession();

    /// Hands a proxy to the messaging module. With a null `user` no authorization is set.
    static void setProxy(const char* host, int port, const char* user, const char* password);

    /// Hands the file of trusted certificate authorities to the messaging module.
    static void setCAInfo(const char* file);

    /// How often a dropped connection tries to log in again before it is given up; 15 at first.
    static void setNumberOfReconnections(unsigned int count);
};

extern "C" {

/// Sets the library up and restores the default number of reconnections. Loading the library does this
/// already, so the call is needed only after `QmAtUnLoad`. It may be repeated.
QMK_API void QmAtLoad();

/// Closes every connection without a status callback and frees what the library keeps for the process.
/// It runs by itself when the process ends, and may be repeated. Objects still held stay safe to release.
/// It joins the library's threads that have ended, and waits 2 seconds at most, over all its calls and the
/// end of the process together, for those still inside a callback, which it then leaves to the end of the
/// process.
///
/// `dlclose` leaves the library loaded, so that none of its threads can run on in unmapped code: sessions
/// stay open until this call or the end of the process.
QMK_API void QmAtUnLoad();
}
