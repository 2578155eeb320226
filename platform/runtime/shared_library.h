#pragma once

#include <string>

/// A system library that the program does not link but opens while it runs, so that a run which
/// never needs it pays neither for it nor for the many libraries that it links in turn. It opens at
/// construction and stays open until the process ends. If it cannot be opened, every look-up throws
/// Error, saying why, so a caller reports that as it would any other failure.
///
/// Keep one in a function's static, beside the table of functions that it fills on first use:
///
///     const Functions& Library() {
///         static const SharedLibrary library("libexample.so.2");
///         static const Functions functions{.open = library.Find("example_open")};
///         return functions;
///     }
class SharedLibrary final {
public:
    /// A function that the library exports, as any type of pointer to a function.
    class Symbol {
    public:
        /// It is up to the caller to name the function's true type, best by decltype of its
        /// declaration in the library's header.
        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address_);
        }

    private:
        friend class SharedLibrary;
        explicit Symbol(void* address) : address_(address) {}
        void* address_;
    };

    /// By its soname, such as "libz.so.1", which names the interface that the program was built
    /// against. An unversioned name would be found only where the library's headers are installed.
    explicit SharedLibrary(std::string soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    /// Leaves it open: threads or handlers that it started may yet run.
    ~SharedLibrary() = default;

    bool isOpen() const { return handle_ != nullptr; }

    /// Throws Error if the library is not open or has no function of that name.
    Symbol Find(const char* name) const;

private:
    std::string soname_;
    void* handle_;
    /// Why it could not be opened.
    std::string failure_;
};
