#pragma once

/// A value that is used like a `Stored` one, but whose reading or writing follows a rule of its own.
template <class T>
class Computed {
public:
    constexpr Computed(T (*read)(), void (*write)(const T&)) : read(read), write(write) {}
    constexpr Computed(const Computed&) = default;

    T Get() const { return read(); }
    void Set(const T& value) const { write(value); }

    operator T() const { return Get(); }
    void operator=(const T& value) const { Set(value); }
    void operator=(const Computed& other) const { Set(other.Get()); }
    void operator+=(const T& amount) const { Set(Get() + amount); }
    void operator-=(const T& amount) const { Set(Get() - amount); }
    void operator++() const { Set(Get() + 1); }

private:
    T (*read)();
    void (*write)(const T&);
};
