#include "simframeparser.h"

#include "link/frame.h"

namespace {

using namespace std::chrono_literals;

// A partial frame that has seen no new byte for this long is looked through for
// a complete frame behind it; after the longer pause its first byte is dropped.
constexpr auto kLookAheadGap = 30ms;
constexpr auto kStaleGap = 200ms;
// More than any frame plus whatever garbage may precede it in one burst.
constexpr size_t kMaxBuffered = 8192;

}  // namespace

void CSimFrameParser::feed(const uint8_t* data, size_t count, TClock::time_point now) {
    if (count == 0)
        return;
    m_buffer.insert(m_buffer.end(), data, data + count);
    if (m_buffer.size() > kMaxBuffered)
        drop(m_buffer.size() - kMaxBuffered);
    m_lastByte = now;
}

void CSimFrameParser::drop(size_t count) {
    if (count > m_buffer.size())
        count = m_buffer.size();
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(count));
    m_skipped += count;
}

bool CSimFrameParser::validAt(size_t pos, size_t* frameLength) const {
    if (pos + 4 > m_buffer.size() || m_buffer[pos] != kSync1 || m_buffer[pos + 1] != kSync2)
        return false;
    size_t length = m_buffer[pos + 2];
    size_t total = length + kFrameOverhead;
    if (pos + total > m_buffer.size())
        return false;
    const uint8_t* f = m_buffer.data() + pos;
    uint16_t sum = frameChecksum(f[2], f[3], f + 4);
    uint16_t got = static_cast<uint16_t>((f[4 + length] << 8) | f[5 + length]);
    if (sum != got)
        return false;
    *frameLength = total;
    return true;
}

std::optional<SSimFrame> CSimFrameParser::next(TClock::time_point now) {
    for (;;) {
        // Skip to the first sync pair; a lone 0xAA at the end may still become one.
        size_t p = 0;
        while (p + 1 < m_buffer.size() && !(m_buffer[p] == kSync1 && m_buffer[p + 1] == kSync2))
            ++p;
        if (p + 1 >= m_buffer.size()) {
            bool keepLast = !m_buffer.empty() && m_buffer.back() == kSync1;
            drop(keepLast ? m_buffer.size() - 1 : m_buffer.size());
            return std::nullopt;
        }
        drop(p);

        size_t total = 0;
        if (validAt(0, &total)) {
            SSimFrame frame;
            frame.command = m_buffer[3];
            frame.payload.assign(m_buffer.begin() + 4, m_buffer.begin() + 4 + m_buffer[2]);
            frame.wire.assign(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(total));
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(total));
            return frame;
        }
        bool complete = m_buffer.size() >= 4 && m_buffer.size() >= size_t(m_buffer[2]) + kFrameOverhead;
        if (complete) {
            // A full frame's worth of bytes with a wrong checksum: not a frame.
            ++m_badChecksums;
            drop(1);
            continue;
        }
        // Incomplete. A burst of garbage may have announced a long frame that
        // swallows the real one; once the line is quiet, look for it.
        auto quiet = now - m_lastByte;
        if (quiet >= kLookAheadGap) {
            bool found = false;
            for (size_t q = 1; q + 4 <= m_buffer.size(); ++q) {
                size_t len = 0;
                if (validAt(q, &len)) {
                    drop(q);
                    found = true;
                    break;
                }
            }
            if (found)
                continue;
        }
        if (quiet >= kStaleGap) {
            drop(1);
            continue;
        }
        return std::nullopt;
    }
}
