// A file system holding one regular file whose reads never answer, as a share that stopped
// answering does: vorl_stuck_file [--hard] FOLDER mounts it on FOLDER as FOLDER/stuck.bmp and
// serves until it is stopped (then unmount the folder with fusermount3 -u). A read gives up when
// its reader is killed, as on a share mounted to be interruptible; with --hard it never does, as
// on a hard mount, and the reader cannot end before this program does.
#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

constexpr const char* kFile = "/stuck.bmp";
constexpr off_t kFileSize = 4096;

bool hard = false;

int getAttributes(const char* path, struct stat* attributes, fuse_file_info*) {
  std::memset(attributes, 0, sizeof *attributes);
  if (std::strcmp(path, "/") == 0) {
    attributes->st_mode = S_IFDIR | 0755;
    attributes->st_nlink = 2;
    return 0;
  }
  if (std::strcmp(path, kFile) != 0) return -ENOENT;
  attributes->st_mode = S_IFREG | 0644;
  attributes->st_nlink = 1;
  attributes->st_size = kFileSize;
  return 0;
}

int readFolder(const char* path, void* entries, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
  if (std::strcmp(path, "/") != 0) return -ENOENT;
  fill(entries, ".", nullptr, 0, FUSE_FILL_DIR_PLUS);
  fill(entries, "..", nullptr, 0, FUSE_FILL_DIR_PLUS);
  fill(entries, kFile + 1, nullptr, 0, FUSE_FILL_DIR_PLUS);
  return 0;
}

int openFile(const char* path, fuse_file_info* file) {
  if (std::strcmp(path, kFile) != 0) return -ENOENT;
  // The kernel must ask for every read, not answer from its page cache.
  file->direct_io = 1;
  return 0;
}

// Interrupts of a request reach the thread that serves it, with a signal that wakes it from its
// pause and must not end the program.
void* start(fuse_conn_info*, fuse_config* config) {
  config->intr = 1;
  config->intr_signal = SIGUSR1;
  return nullptr;
}

void wake(int) {}

// Never answers, until the kernel passes on that the reader was interrupted (unless hard).
int readFile(const char*, char*, size_t, off_t, fuse_file_info*) {
  while (hard || !fuse_interrupted()) pause();
  return -EINTR;
}

}  // namespace

int main(int argc, char** argv) {
  fuse_operations operations{};
  operations.getattr = getAttributes;
  operations.readdir = readFolder;
  operations.open = openFile;
  operations.read = readFile;
  operations.init = start;
  struct sigaction waking {};
  waking.sa_handler = wake;
  sigaction(SIGUSR1, &waking, nullptr);
  hard = argc == 3 && std::strcmp(argv[1], "--hard") == 0;
  if (argc != (hard ? 3 : 2)) return 2;
  // In the foreground, each request on a thread of its own, so that one stuck read holds up no other.
  char* fuseArguments[] = {argv[0], const_cast<char*>("-f"), argv[argc - 1], nullptr};
  return fuse_main(3, fuseArguments, &operations, nullptr);
}
