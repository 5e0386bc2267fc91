// Calling what must never wait on a named pipe, with a deadline after which the pipe is released.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

namespace vorl::testing {

// Runs call on another thread and gives what it returns, or rethrows what it throws. A call that
// is still waiting after ten seconds fails the test; a writer is then opened on the pipe, which
// ends the wait so that the test can end too.
template <typename Call>
auto withoutWaitingOn(const std::filesystem::path& pipe, Call call) {
  auto done = std::async(std::launch::async, std::move(call));
  if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "waits on the named pipe " << pipe;
    close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
  }
  return done.get();
}

}  // namespace vorl::testing
