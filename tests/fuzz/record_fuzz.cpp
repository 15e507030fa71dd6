// Fuzz target: the saved record's loader. The bytes are read as the current record, with
// a good previous copy beside it, through the codec and the checked store; whatever the
// store accepts is then checked by each level as Continue would.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "art/art_loader.h"
#include "engine/level_controller.h"
#include "levels/levels.h"
#include "platform/record_codec.h"
#include "platform/record_store.h"
#include "platform/runtime.h"

namespace {

struct Levels {
  kh::RecordingSound sound;
  kh::MemoryStoreProvider stores;
  kh::ScriptedNetwork network;
  kh::ScriptedApp app;
  kh::DebugLog log{false};
  std::unique_ptr<kh::Runtime> rt;
  std::unique_ptr<kh::LevelController> level[3];
  Levels() {
    rt = std::make_unique<kh::Runtime>(kh::loadArtDir(KH_ART_DIR),
                                       kh::Services{&sound, &stores, &network, &app, &log, nullptr});
    for (int n = 1; n <= 3; ++n)
      level[n - 1] = std::make_unique<kh::LevelController>(*kh::levelDef(n), rt->make("Level" + std::to_string(n)));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Levels levels;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  kh::decodeRecord(bytes);
  auto backend = std::make_unique<kh::MemoryRecordBackend>();
  backend->current = bytes;
  backend->previous = kh::encodeRecord(kh::Json{{"Score", 7}});
  kh::CheckedStore store(std::move(backend), nullptr);
  kh::Json values = store.all();
  for (auto& l : levels.level) l->readRecord(values);
  return 0;
}
