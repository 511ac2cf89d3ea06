#include "apps/keyboard-simulator/display/ServerRecord.h"

#include <SDL_config.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <span>

#include "apps/keyboard-simulator/display/XlibFunction.h"
// Last: Xlib's macros (None, True, Status) would clash with names in other
// headers.
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/extensions/record.h>
#endif

namespace keyboard_simulator {

namespace {

// One window, one record.
std::atomic<const void*> recordDisplay = nullptr;

// How long a press's record is waited for: it comes a moment after the
// press, on a connection of its own.
constexpr auto kRecordWait = std::chrono::milliseconds(50);
// How long the server may take to start its record.
constexpr int kRecordStartMilliseconds = 1000;

}  // namespace

bool ServerRecord::isRecordDisplay(const void* display) { return display && display == recordDisplay.load(); }

std::unique_ptr<ServerRecord> ServerRecord::unconnected() { return std::unique_ptr<ServerRecord>(new ServerRecord); }

std::optional<RecordedKeys::Recorded> ServerRecord::take(const RecordedKeys::Press& press, bool sent) {
  std::unique_lock lock(mutex_);
  if (recording_ && !sent) changed_.wait_for(lock, kRecordWait, [&] { return !recording_ || keys_.tells(press); });
  return keys_.take(press);
}

void ServerRecord::requested(std::span<const std::uint8_t> bytes, bool swapped) {
  const std::lock_guard lock(mutex_);
  keys_.request(bytes, swapped);
}

void ServerRecord::delivered(std::span<const std::uint8_t> bytes) {
  {
    const std::lock_guard lock(mutex_);
    keys_.event(bytes);
  }
  changed_.notify_all();
}

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// In place of ending the program: Xlib's calls on the connection return at
// once from now on.
void connectionLost(Display* /* display */, void* lost) { *static_cast<std::atomic<bool>*>(lost) = true; }

// A function of the X server's record library, loaded at its first use and
// kept; null where the library or the function is missing.
template <auto Declared>
auto recordFunction(const char* name) {
  using Function = decltype(Declared);
  static const Function function = [name] {
    static void* const library = dlopen("libXtst.so.6", RTLD_LAZY | RTLD_LOCAL);
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
  }();
  return function;
}

void takeRecord(XPointer record, XRecordInterceptData* data) {
  reinterpret_cast<ServerRecord*>(record)->recorded(data->category, data->client_swapped != 0, data->data,
                                                    data->data ? data->data_len * 4 : 0);
  recordFunction<&XRecordFreeData>("XRecordFreeData")(data);
}

}  // namespace

std::unique_ptr<ServerRecord> ServerRecord::start(void* display, unsigned long window) {
  std::unique_ptr<ServerRecord> record(new ServerRecord);
  if (!record->begin(display, window)) return nullptr;
  record->thread_ = std::thread([raw = record.get()] { raw->read(); });
  return record;
}

bool ServerRecord::begin(void* display, unsigned long window) {
  auto* control = static_cast<Display*>(display);
  auto hasExtension = xlibFunction<&XQueryExtension>("XQueryExtension");
  auto open = xlibFunction<&XOpenDisplay>("XOpenDisplay");
  auto name = xlibFunction<&XDisplayString>("XDisplayString");
  auto sync = xlibFunction<&XSync>("XSync");
  auto release = xlibFunction<&XFree>("XFree");
  auto onLoss = xlibFunction<&XSetIOErrorExitHandler>("XSetIOErrorExitHandler");
  auto query = recordFunction<&XRecordQueryVersion>("XRecordQueryVersion");
  auto allocate = recordFunction<&XRecordAllocRange>("XRecordAllocRange");
  auto create = recordFunction<&XRecordCreateContext>("XRecordCreateContext");
  auto registerClients = recordFunction<&XRecordRegisterClients>("XRecordRegisterClients");
  auto enable = recordFunction<&XRecordEnableContextAsync>("XRecordEnableContextAsync");
  auto process = recordFunction<&XRecordProcessReplies>("XRecordProcessReplies");
  if (!control || !hasExtension || !open || !name || !sync || !release || !onLoss || !query || !allocate || !create ||
      !registerClients || !enable || !process || !recordFunction<&XRecordDisableContext>("XRecordDisableContext") ||
      !recordFunction<&XRecordFreeContext>("XRecordFreeContext") ||
      !recordFunction<&XRecordFreeData>("XRecordFreeData")) {
    return false;
  }
  // Xlib prints a warning where a library asks for an extension the server
  // lacks; asked this way it prints nothing.
  int opcode = 0, eventBase = 0, errorBase = 0;
  if (!hasExtension(control, "RECORD", &opcode, &eventBase, &errorBase)) return false;
  int major = 0, minor = 0;
  if (!query(control, &major, &minor)) return false;
  control_ = control;
  // Every client's rebinding of keys; of the window's own client, its
  // rebindings and the key presses delivered to it.
  XRecordRange* rebindings = allocate();
  XRecordRange* presses = allocate();
  if (!rebindings || !presses) {
    if (rebindings) release(rebindings);
    if (presses) release(presses);
    return false;
  }
  rebindings->core_requests = {RecordedKeys::kRebinding, RecordedKeys::kRebinding};
  presses->core_requests = {RecordedKeys::kRebinding, RecordedKeys::kRebinding};
  presses->delivered_events = {RecordedKeys::kKeyPress, RecordedKeys::kKeyPress};
  XRecordClientSpec everyone = XRecordAllClients;
  XRecordClientSpec ours = window;
  context_ = create(control, 0, &everyone, 1, &rebindings, 1);
  const bool registered = context_ && registerClients(control, context_, 0, &ours, 1, &presses, 1);
  release(rebindings);
  release(presses);
  sync(control, False);
  if (!registered) {
    end();
    return false;
  }
  // The record comes on a connection that carries nothing else.
  Display* data = open(name(control));
  data_ = data;
  recordDisplay = data;
  if (!data) {
    end();
    return false;
  }
  onLoss(data, &connectionLost, &lost_);
  int stop[2];
  if (::pipe2(stop, O_CLOEXEC) != 0 || !enable(data, context_, &takeRecord, reinterpret_cast<XPointer>(this))) {
    end();
    return false;
  }
  stopReading_ = stop[0];
  stopWriting_ = stop[1];
  // In place before the window takes any key: the server tells when it starts.
  pollfd watched = {ConnectionNumber(data), POLLIN, 0};
  for (int waited = 0; !lost_ && waited < kRecordStartMilliseconds; waited += 10) {
    process(data);
    if (const std::lock_guard lock(mutex_); recording_) return true;
    ::poll(&watched, 1, 10);
  }
  end();
  return false;
}

void ServerRecord::end() {
  {
    const std::lock_guard lock(mutex_);
    recording_ = false;
  }
  changed_.notify_all();
  if (context_ && control_) {
    auto* control = static_cast<Display*>(control_);
    recordFunction<&XRecordDisableContext>("XRecordDisableContext")(control, context_);
    recordFunction<&XRecordFreeContext>("XRecordFreeContext")(control, context_);
    xlibFunction<&XSync>("XSync")(control, False);
  }
  context_ = 0;
  // Xlib can no longer talk over a lost connection.
  if (data_ && !lost_) xlibFunction<&XCloseDisplay>("XCloseDisplay")(static_cast<Display*>(data_));
  data_ = nullptr;
  recordDisplay = nullptr;
}

void ServerRecord::recorded(int category, bool swapped, const std::uint8_t* data, std::size_t length) {
  const std::span<const std::uint8_t> bytes(data, data ? length : 0);
  switch (category) {
    case XRecordStartOfData: {
      const std::lock_guard lock(mutex_);
      recording_ = true;
      return;
    }
    case XRecordFromClient:
      requested(bytes, swapped);
      return;
    case XRecordFromServer:
      delivered(bytes);
      return;
    default:
      return;
  }
}

ServerRecord::~ServerRecord() {
  if (stopWriting_ >= 0) {
    const char stop = 0;
    while (::write(stopWriting_, &stop, 1) < 0 && errno == EINTR) {
    }
  }
  if (thread_.joinable()) thread_.join();
  if (control_) end();
  if (stopReading_ >= 0) ::close(stopReading_);
  if (stopWriting_ >= 0) ::close(stopWriting_);
}

void ServerRecord::read() {
  auto* data = static_cast<Display*>(data_);
  auto process = recordFunction<&XRecordProcessReplies>("XRecordProcessReplies");
  pollfd watched[2] = {{ConnectionNumber(data), POLLIN, 0}, {stopReading_, POLLIN, 0}};
  while (!lost_) {
    process(data);
    if (lost_) break;
    if (::poll(watched, 2, -1) < 0 && errno != EINTR) break;
    if (watched[1].revents != 0) return;
  }
  // Whoever waits for a record waits no more once none can come.
  {
    const std::lock_guard lock(mutex_);
    recording_ = false;
  }
  changed_.notify_all();
}

#else

std::unique_ptr<ServerRecord> ServerRecord::start(void*, unsigned long) { return nullptr; }
ServerRecord::~ServerRecord() = default;
void ServerRecord::recorded(int, bool, const std::uint8_t*, std::size_t) {}
bool ServerRecord::begin(void*, unsigned long) { return false; }
void ServerRecord::end() {}
void ServerRecord::read() {}

#endif

}  // namespace keyboard_simulator
