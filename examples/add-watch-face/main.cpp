// A host app adding a watch face through Orbelune's method channel. The app
// has written the face (a ZIP archive) to FACE.watchface; the watch's library
// here is a folder, LIBRARY:
//   add-watch-face FACE LIBRARY
#include <cstdio>
#include <string>

#include <platform/foundation/MainQueue.h>
#include <platform/plugin/PluginHost.h>
#include <platform/plugin/WatchFaceLibrary.h>
#include <watch-face-plugin/OrbelunePlugin.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: add-watch-face FACE LIBRARY\n");
    return 2;
  }
  platform::plugin::WatchFaceLibrary::setLibraryFolder(argv[2]);

  // The host app's engine registers the plug-in, then calls its channel.
  platform::plugin::PluginHost host;
  orbelune::OrbelunePlugin::register_(host.registrar());
  const platform::plugin::ChannelValue::Map arguments{{"url", std::string(argv[1])}};
  auto pending = host.invokeMethod("Orbelune", {"addWatchFace", arguments});

  // The one reply comes on the main queue once the library has answered.
  platform::MainQueue::main().runUntil([&] { return pending->hasReply(); }, 10);
  if (!pending->hasReply()) {
    std::fprintf(stderr, "add-watch-face: no reply\n");
    return 1;
  }
  const platform::plugin::MethodReply reply = pending->reply();
  std::printf("%s\n", reply.description().c_str());
  return reply.isSuccess() ? 0 : 1;
}
