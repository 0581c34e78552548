#pragma once
// Helpers for tests of the device commands against a scripted controller on a
// pseudo-terminal: frames built the way a controller builds them, and a small
// keeper of blocks and memory that answers writes and reads like a controller.

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "link/frame.h"
#include "link/lpgdevice.h"
#include "pty_pair.h"
#include "recording_uihost.h"
#include "scripted_controller.h"

namespace devtest {

using Bytes = std::vector<uint8_t>;

// A reply payload given in host order, turned into wire order as a controller
// would send it.
inline Bytes toWire(uint8_t replyCommand, const Bytes& host) {
    std::array<uint8_t, kFrameBufferSize> buf{};
    std::memcpy(buf.data(), host.data(), host.size());
    fromDeviceOrder(buf.data(), replyCommand);
    return Bytes(buf.begin(), buf.begin() + static_cast<long>(host.size()));
}

inline CReplyScript reply(uint8_t command, const Bytes& hostPayload) {
    return CReplyScript::frame(command, toWire(command, hostPayload));
}

inline CReplyScript ack(uint8_t byte0 = 4) { return CReplyScript::frame(2, {byte0, 0, 0, 0, 0, 0}); }

// The request payload of a query, in wire order: code, 0, parameter big-endian, 0, 0.
inline Bytes queryWire(uint8_t code, uint16_t parameter = 0) {
    return {code, 0, static_cast<uint8_t>(parameter >> 8), static_cast<uint8_t>(parameter), 0, 0};
}

inline Bytes queryFrame(uint8_t code, uint16_t parameter = 0) {
    return CReplyScript::frameBytes(2, queryWire(code, parameter));
}

// Query code of a request frame, -1 when it is no query.
inline int queryCode(const SRequestFrame& f) {
    return f.command == 2 && !f.payload.empty() ? f.payload[0] : -1;
}

// Keeps what it is sent like a controller: the settings blocks (in wire order,
// since request and reply of a block use the same byte order) and memory.
class CBlockKeeper {
public:
    CBlockKeeper() {
        m_memory.assign(0x1000, 0);
    }

    CReplyScript answer(const SRequestFrame& f) {
        std::lock_guard lock(m_mutex);
        if (f.command == 2) {
            const uint8_t code = f.payload.at(0);
            const uint16_t param = static_cast<uint16_t>((f.payload.at(2) << 8) | f.payload.at(3));
            if (code == 11) {
                Bytes chunk{static_cast<uint8_t>(param >> 8), static_cast<uint8_t>(param)};
                chunk.insert(chunk.end(), m_memory.begin() + param, m_memory.begin() + param + 32);
                return CReplyScript::frame(5, chunk);
            }
            for (const auto& b : kBlocks)
                if (b.query == code && m_blocks.count(b.command))
                    return CReplyScript::frame(b.command, m_blocks[b.command]);
            return ack();
        }
        if (f.command == 5) {
            const uint16_t address = static_cast<uint16_t>((f.payload.at(0) << 8) | f.payload.at(1));
            std::copy(f.payload.begin() + 2, f.payload.end(), m_memory.begin() + address);
            if (address == m_corruptAddress)
                m_memory[address + 31] ^= 1;
            return ack();
        }
        for (const auto& b : kBlocks)
            if (b.command == f.command) {
                m_blocks[b.command] = Bytes(f.payload.begin(), f.payload.begin() + b.length);
                return ack();
            }
        return CReplyScript::silence();
    }

    void setMemory(uint16_t address, const Bytes& bytes) {
        std::lock_guard lock(m_mutex);
        std::copy(bytes.begin(), bytes.end(), m_memory.begin() + address);
    }
    Bytes memory(uint16_t address, size_t count) {
        std::lock_guard lock(m_mutex);
        return Bytes(m_memory.begin() + address, m_memory.begin() + address + static_cast<long>(count));
    }
    void setBlock(uint8_t command, const Bytes& wire) {
        std::lock_guard lock(m_mutex);
        m_blocks[command] = wire;
    }

    // A chunk written at this address is kept with one bit of its last byte flipped.
    void setCorruptAddress(int address) {
        std::lock_guard lock(m_mutex);
        m_corruptAddress = address;
    }

private:
    struct SBlock {
        uint8_t command;
        uint8_t query;
        size_t length;  // what a read returns
    };
    static constexpr SBlock kBlocks[] = {
        {3, 7, 28}, {4, 8, 21}, {26, 34, 30}, {15, 22, 16}, {7, 12, 41}, {9, 14, 28},
    };

    std::mutex m_mutex;
    std::map<uint8_t, Bytes> m_blocks;
    Bytes m_memory;
    int m_corruptAddress = -1;
};

}  // namespace devtest
