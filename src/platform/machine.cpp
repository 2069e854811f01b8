#include "platform/machine.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace zarpo {
namespace {

static_assert(std::endian::native == std::endian::little, "The shared data is read in place.");

constexpr const char* kMemoryVariable = "ZARPO_MEMORY_FD";

// Keeps a program from joining a host that was built with another layout.
constexpr std::uint64_t kSignature = 0x5A41'5250'0000'0000 + sizeof(Machine);

// Below this lie the interrupt table, the BIOS data and DOS itself.
constexpr std::uint16_t kFirstProgramSegment = 0x1A2B;

Machine* the_machine = nullptr;

Machine* Map(int descriptor) {
  void* address = mmap(nullptr, sizeof(Machine), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
  return address == MAP_FAILED ? nullptr : static_cast<Machine*>(address);
}

}  // namespace

Machine& TheMachine() { return *the_machine; }

bool CreateMachine(const MachineOptions& options) {
  // Both stay open, and without close-on-exec, because every program inherits them.
  static Descriptor memory, doorbell;
  memory = Descriptor(memfd_create("zarpo", MFD_ALLOW_SEALING));
  doorbell = Descriptor(eventfd(0, EFD_NONBLOCK));
  if (!memory || !doorbell || ftruncate(memory.number(), sizeof(Machine)) != 0) return false;
  // An outside program that cut the file short, as a careless dd does, would crash the host.
  if (fcntl(memory.number(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW) != 0) return false;

  if (the_machine != nullptr) munmap(the_machine, sizeof(Machine));
  the_machine = Map(memory.number());
  if (the_machine == nullptr) return false;

  Machine& machine = *the_machine;
  machine.signature = kSignature;
  machine.doorbell = doorbell.number();
  machine.adapter = options.adapter;
  machine.date = options.date;
  machine.drives_folder.Set(options.drives_folder);
  machine.printer_target.Set(options.printer_target);
  machine.current_directory.Set("C:\\ZARPO");
  machine.first_free_segment = kFirstProgramSegment;
  machine.video.text = ScreenImage{};
  return setenv(kMemoryVariable, std::to_string(memory.number()).c_str(), 1) == 0;
}

bool AttachMachine() {
  const char* number = std::getenv(kMemoryVariable);
  if (number == nullptr) return false;
  int descriptor = -1;
  std::from_chars(number, number + std::strlen(number), descriptor);
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || status.st_size != sizeof(Machine)) return false;
  the_machine = Map(descriptor);
  return the_machine != nullptr && the_machine->signature == kSignature;
}

void RingDoorbell() { eventfd_write(TheMachine().doorbell, 1); }

int DoorbellDescriptor() { return TheMachine().doorbell; }

void AnswerDoorbell() {
  eventfd_t rings = 0;
  eventfd_read(TheMachine().doorbell, &rings);
}

}  // namespace zarpo
