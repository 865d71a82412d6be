#pragma once

namespace tavomi::server {

/// How many client connections the process may hold at once: what the limit of open files leaves once the
/// descriptors open now (the database, the log, the listening socket) and a reserve for what storage, mail
/// and the log open later have been set aside. Throws std::runtime_error when that leaves too few.
int ConnectionLimit();

}  // namespace tavomi::server
