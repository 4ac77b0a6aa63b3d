// Ends while prices arrive. The argument says what becomes of the session:
//   unreleased  nobody releases it
//   static      a static holder releases it after main
//   callback    as static, but it is a table callback that ends the process

#include <cstdlib>
#include <string_view>

#include "reliability/programs/BusyLogin.h"

using namespace quillmark::test;

// Not local, so that the leak checker counts the session as still in use.
IQmkSession* session = CQmkTransport::createSession();
QmkRef<IQmkSession> holder;

int main(int argc, char** argv) {
    const std::string_view ending = argc > 1 ? argv[1] : "";
    if (ending != "unreleased") holder = qmkAdopt(session);
    if (!BusyLogin(*session).goesOn()) return EXIT_FAILURE;
    if (ending != "callback") return EXIT_SUCCESS;

    const auto listener = qmkMake<TableCallbacks>();
    listener->changed = [](auto...) { std::exit(EXIT_SUCCESS); };
    const auto offers = qmkAdopt(qmkAdopt(session->getTableManager())->getTable(QmkTableType::OFFERS));
    offers->subscribeUpdate(QmkUpdateType::UPDATE, listener.get());
    Gate().wait();
    std::_Exit(EXIT_FAILURE);
}
