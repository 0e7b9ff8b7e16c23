#pragma once
// A reply of the X server's C binding, which the caller is to free, owned for the scope it is
// read in.

#include <cstdlib>
#include <memory>

namespace quintolo {

struct FreeX11Reply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using X11Reply = std::unique_ptr<Reply, FreeX11Reply>;

} // namespace quintolo
