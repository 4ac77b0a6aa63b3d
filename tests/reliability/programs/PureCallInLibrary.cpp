// Linked with the library's own objects, where a pure virtual call throws.

#include <cstdlib>

#include "quillmark/Transport.h"
#include "reliability/PureCall.h"
#include "session/PureCallException.h"

int main() {
    QmAtLoad();  // Makes the linker take the object file that holds the handler.
    try {
        quillmark::test::makePureCall();
    } catch (const quillmark::PureCallException&) {
        return EXIT_SUCCESS;
    }
    return EXIT_FAILURE;
}
