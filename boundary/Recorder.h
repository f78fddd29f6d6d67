// The recorder of a module's boundary on Linux: linked into a second build of
// the module (VEXA550 with every call it makes to libhost wrapped, and its
// vessel's vtable hooked), it writes each call across the boundary, with what
// went in and what came back, to the file that VEXA_BOUNDARY_RECORD names
// (RecordFormat.h). Without that variable the calls pass through unrecorded.
//
// The wrappers and vtable hooks are generated at build time from the
// declarations of the project's headers (tools/boundary/gen_recorder.py); this
// file gives them the means: a Call per crossing, and the values' roles.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "BoundaryValues.h"
#include "RecordFormat.h"

namespace boundary {

// The record file and what it keeps between calls.
bool Recording();
void WriteLine(const char* line);
// A host text the module was handed and may write (a non-const char* result):
// shown as the module left it after the outermost call into the module.
void KeepHostText(const char* text);
void EnterModule();  // a call into the module begins ...
void LeaveModule();  // ... and ends; the outermost writes the kept texts

// A handle or pointer as the record writes it: values below 0x10000 (the host's
// object serials, null) as they are, any other by the order in which the run
// first met it, from 0x100000001 on, so that where the system placed the
// objects does not show in the record.
uint64_t StableHandle(uint64_t value);
template <class T>
uint64_t StableHandle(T* p) {
    return StableHandle(HandleValue(p));
}

template <class F>
struct Trampolines;

// One crossing of the boundary: its first line (the name and what goes in) at
// Begin, its second (what came back) at End.
class Call {
  public:
    // mark: '>' into the module, ':' out of it.
    Call(char mark, const char* name, const char* kinds)
        : mark_(mark), on_(Recording()), w_(line_, &StableHandle) {
        if (!on_) return;
        line_.Mark(mark);
        char head[160];
        std::snprintf(head, sizeof head, "%s(%s)", name, kinds);
        line_.Word(head);
        if (mark_ == '>') EnterModule();
    }

    void Self(const void* self) {
        if (on_) line_.Handle(StableHandle(self));
    }
    void Handle(const void* h) {
        if (on_) line_.Handle(StableHandle(h));
    }

    // What goes in, by the declared type P of the parameter.
    template <class P>
    void Arg(std::remove_reference_t<P>& a) {
        constexpr Role role = RoleOf<P>();
        if constexpr (role == Role::Function) {
            if (on_) line_.Handle(StableHandle(reinterpret_cast<const void*>(a)));
            a = Trampolines<Bare<P>>::For(a);  // the host calls the module through the recorder
        }
        if (!on_) return;
        if constexpr (role == Role::Scalar) {
            w_.Num(a);
        } else if constexpr (role == Role::Text) {
            line_.Text(a);
        } else if constexpr (role == Role::Handle) {
            w_.Handle(a);
        } else if constexpr (role == Role::In) {
            if constexpr (std::is_pointer_v<std::remove_reference_t<P>>) {
                w_.Deref(a);
            } else {
                w_.Value(a);
            }
        }
    }
    // A value read through a pointer or reference the declaration does not
    // mark constant.
    template <class P>
    void ArgIn(std::remove_reference_t<P>& a) {
        if (!on_) return;
        if constexpr (std::is_pointer_v<std::remove_reference_t<P>>) {
            w_.Deref(a);
        } else {
            w_.Value(a);
        }
    }
    // count values read through a pointer.
    template <class P, class N>
    void ArgArray(std::remove_reference_t<P>& a, N count) {
        if (!on_) return;
        if constexpr (Valued<Bare<std::remove_pointer_t<Bare<P>>>>) {
            w_.Array(a, count, [&](auto& e) { w_.Value(e); });
        } else {
            w_.Array(a, count, [&](auto& e) { w_.Handle(e); });
        }
    }
    // A pointer declared untyped that holds a value of type P (a VESSELSTATUS2*).
    template <class P, class A>
    void ArgAs(A& a) {
        if (on_) w_.Deref(static_cast<P>(a));
    }
    void ArgBytes(const void* a, size_t n) {
        if (!on_) return;
        if (a) {
            line_.Bytes(a, n);
        } else {
            line_.Null();
        }
    }

    void Begin() {
        if (on_) WriteLine(line_.Line());
        line_.Mark(mark_ == '>' ? '<' : '.');
    }

    // What came back, by the declared type P of the parameter.
    template <class P>
    void Post(std::remove_reference_t<P>& a) {
        if (!on_) return;
        constexpr Role role = RoleOf<P>();
        if constexpr (role == Role::Out) {
            if constexpr (std::is_pointer_v<std::remove_reference_t<P>>) {
                w_.Deref(a);
            } else {
                w_.Value(a);
            }
        } else if constexpr (role == Role::OutText) {
            line_.Text(a);
        }
    }
    template <class P, class A>
    void PostAs(A& a) {
        if (on_) w_.Deref(static_cast<P>(a));
    }
    // A text the receiver wrote into a buffer of n bytes.
    template <class N>
    void PostBuffer(const char* a, N n) {
        if (!on_) return;
        if (!a || n <= 0) {
            line_.Text(nullptr);
            return;
        }
        char copy[512];
        const size_t size =
            static_cast<size_t>(n) < sizeof copy ? static_cast<size_t>(n) : sizeof copy;
        std::memcpy(copy, a, size);
        copy[size - 1] = '\0';
        line_.Text(copy);
    }

    template <class R>
    void Result(const R& r) {
        if (!on_) return;
        line_.Word("=");
        if constexpr (kIsText<R>) {
            line_.Handle(StableHandle(r));
            line_.Text(r);
            if constexpr (!std::is_const_v<std::remove_pointer_t<Bare<R>>>) {
                if (mark_ == ':' && r) KeepHostText(r);
            }
        } else if constexpr (std::is_pointer_v<R> && std::is_pointer_v<std::remove_pointer_t<R>>) {
            // A pointer to a handle the host keeps (oapiObjectVisualPtr).
            line_.Handle(StableHandle(r));
            if (r) {
                w_.Handle(*r);
            } else {
                line_.Null();
            }
        } else if constexpr (std::is_pointer_v<R>) {
            w_.Handle(r);
        } else {
            w_.Value(r);
        }
    }

    void End() {
        if (on_) WriteLine(line_.Line());
        if (on_ && mark_ == '>') LeaveModule();
    }

  private:
    char mark_;
    bool on_;
    LineWriter line_;
    Writer w_;
};

// The functions the module hands the host (airfoil coefficients, an input
// box's answer) are handed over as recorder trampolines: the host's calls of
// them are calls into the module like any other. Each function type has a few
// slots, one per distinct function of the module.
template <class R, class... A>
struct Trampolines<R (*)(A...)> {
    using Function = R (*)(A...);
    static constexpr int kSlots = 8;
    static inline Function originals[kSlots] = {};

    static R Invoke(Function f, A... a) {
        Call c('>', "fn", Kinds<A...>::text);
        c.Handle(reinterpret_cast<const void*>(f));
        (c.template Arg<A>(a), ...);
        c.Begin();
        if constexpr (std::is_void_v<R>) {
            f(a...);
            (c.template Post<A>(a), ...);
            c.End();
        } else {
            R r = f(a...);
            (c.template Post<A>(a), ...);
            c.Result(r);
            c.End();
            return r;
        }
    }

    template <int K>
    static R Slot(A... a) {
        return Invoke(originals[K], a...);
    }

    template <int... K>
    static Function At(int k, std::integer_sequence<int, K...>) {
        static constexpr Function table[] = {&Slot<K>...};
        return table[k];
    }

    static Function For(Function f) {
        if (!f) return f;
        for (int k = 0; k < kSlots; ++k) {
            if (!originals[k]) originals[k] = f;
            if (originals[k] == f) return At(k, std::make_integer_sequence<int, kSlots>());
        }
        return f;  // more functions of one type than slots: passed on unrecorded
    }
};

// The vessel's vtable: the recorder gives each vessel of the module a copy
// whose VESSEL2 slots lead through the generated hooks, and takes it back
// before the vessel is destroyed.
struct VtableHook {
    std::ptrdiff_t offset;  // of the slot in the vtable [bytes]
    void* hook;
};
void HookVessel(VESSEL2* vessel, const VtableHook* hooks, int count);
void UnhookVessel(VESSEL2* vessel);
// The function a hooked slot held before.
void* OriginalSlot(const VESSEL2* vessel, std::ptrdiff_t offset);

// The offset in the vtable of a virtual member function, from the Itanium
// ABI's form of a pointer to it: 1 plus the offset.
template <class M>
std::ptrdiff_t VirtualSlot(M member) {
    static_assert(sizeof(M) == 2 * sizeof(std::ptrdiff_t), "an Itanium member-function pointer");
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof words);
    return words[0] - 1;
}

// The generated list of hooks (RecorderHooks.cpp).
const VtableHook* VesselHooks(int& count);

}  // namespace boundary
