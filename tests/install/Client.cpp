// An application that knows nothing but the one public header.

#include <quillmark/Quillmark2.h>

int main() {
    const auto session = qmkAdopt(CQmkTransport::createSession());
    return session && !qmkAdopt(session->getRequestFactory()) ? 0 : 1;
}
