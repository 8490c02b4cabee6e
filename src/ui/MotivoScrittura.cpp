/*
 * Turns a failed read or write into an Italian reason by looking at what stands on the disk at the
 * path. Both path functions test one obstacle after another and answer with the first found, so
 * the order of the tests decides the message. The error-number table supplies the wording for
 * access failures and a full disk.
 */
#include "ui/MotivoScrittura.h"

#include <cerrno>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>

namespace ui {

std::string TestoErroreSistema(int numero) {
    switch (numero) {
    case EACCES: return "permesso negato";
    case EPERM: return "operazione non permessa";
    case EROFS: return "il disco è di sola lettura";
    case ENOSPC: return "il disco è pieno";
    case EDQUOT: return "lo spazio concesso sul disco è esaurito";
    case EFBIG: return "il file supera la dimensione che il disco consente";
    case ENOENT: return "file o cartella inesistente";
    case ENOTDIR: return "una parte del percorso non è una cartella";
    case EISDIR: return "è una cartella";
    case ELOOP: return "troppi collegamenti nel percorso";
    case ENAMETOOLONG: return "il nome è troppo lungo";
    case EIO: return "errore di lettura o scrittura del disco";
    case EBUSY: return "il file è in uso";
    case ETXTBSY: return "il file è in uso";
    case EMFILE:
    case ENFILE: return "troppi file aperti";
    // A number without words of its own still shows: 5000 gives "errore di sistema 5000".
    default: return "errore di sistema " + std::to_string(numero);
    }
}

std::string MotivoNonScrivibile(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    // A bare name such as "dati.txt" has no parent path and lies in the current folder.
    const fs::path cartella = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    // Looks at the entry itself, without following a link; the second look below follows it. Only
    // the two together tell a missing folder from a link whose target is missing.
    const fs::file_type posto = fs::symlink_status(cartella, ec).type();
    if (posto == fs::file_type::not_found || posto == fs::file_type::none)
        return "la cartella " + cartella.string() + " non esiste";
    const fs::file_type tipo = fs::status(cartella, ec).type();
    if (posto == fs::file_type::symlink && (tipo == fs::file_type::not_found || tipo == fs::file_type::none))
        return "al posto della cartella " + cartella.string() + " c'è un collegamento a " +
               fs::read_symlink(cartella, ec).string() + ", che non esiste";
    if (tipo != fs::file_type::directory) return "al posto della cartella " + cartella.string() + " c'è un file";
    // Creating an entry in a folder takes both write and search permission on it.
    if (::access(cartella.c_str(), W_OK | X_OK) != 0)
        return "la cartella " + cartella.string() + " non consente la scrittura (" + TestoErroreSistema(errno) + ")";
    if (fs::is_directory(fs::symlink_status(file, ec))) return "al suo posto c'è una cartella";
    struct statvfs disco {};
    // f_bavail counts the blocks open to ordinary users, so a disk with only reserved blocks left
    // counts as full.
    if (::statvfs(cartella.c_str(), &disco) == 0 && disco.f_bavail == 0) return TestoErroreSistema(ENOSPC);
    return {};
}

// Meant for after a read has failed: a regular file within the limit is answered with "errore di
// lettura", as nothing here tries to read it.
std::string MotivoNonLeggibile(const std::filesystem::path& file, std::uintmax_t massimo) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_type posto = fs::symlink_status(file, ec).type();
    if (posto == fs::file_type::not_found || posto == fs::file_type::none) return "il file non esiste";
    const fs::file_type tipo = fs::status(file, ec).type();
    if (posto == fs::file_type::symlink && (tipo == fs::file_type::not_found || tipo == fs::file_type::none))
        return "è un collegamento a " + fs::read_symlink(file, ec).string() + ", che non esiste";
    if (tipo == fs::file_type::directory) return "al suo posto c'è una cartella";
    if (tipo != fs::file_type::regular) return "non è un file ordinario";
    const std::uintmax_t dimensione = fs::file_size(file, ec);
    // A file of exactly massimo bytes is within the limit.
    if (!ec && dimensione > massimo) {
        // Whole megabytes, rounded down: 16777216 gives "16 MB", while 1000 gives 0 and is told as
        // "1000 byte".
        const std::uintmax_t mega = massimo >> 20;
        return "è più grande di " + (mega > 0 ? std::to_string(mega) + " MB" : std::to_string(massimo) + " byte");
    }
    return "errore di lettura";
}

} // namespace ui
