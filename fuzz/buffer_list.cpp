// A stream configuration as a sound server hands it over: a buffer list whose
// count says anything, in a block of exactly the size it came in.
//   input: the block
#include "fuzz/FuzzInput.h"
#include "spices/Zandor/Audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A heap block of its own, so a read past its end is a report.
  const auto block = std::make_unique<std::byte[]>(std::max<size_t>(size, 1));
  std::memcpy(block.get(), data, size);
  const qint64 channels = Audio::channelCount(block.get(), quint32(size));

  // The records that lie wholly inside the block, no more than the count.
  quint32 count = 0;
  if (size >= AudioBufferList::headerSize) std::memcpy(&count, data, sizeof count);
  qint64 expected = 0;
  for (size_t at = AudioBufferList::headerSize, i = 0; i < count && at + AudioBufferList::recordSize <= size;
       at += AudioBufferList::recordSize, ++i) {
    quint32 record = 0;
    std::memcpy(&record, data + at, sizeof record);
    expected += record;
  }
  fuzz::require(channels == expected, "the channels of the records the block holds");
  return 0;
}
