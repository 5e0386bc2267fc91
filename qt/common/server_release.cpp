/*
 * shutdown ends the connection itself, even while other descriptors hold it.
 */
#include "qt/common/server_release.h"

#include <sys/socket.h>

namespace vorl {

void releaseServer(int connectionSocket) {
  if (connectionSocket >= 0) ::shutdown(connectionSocket, SHUT_RDWR);
}

}  // namespace vorl
