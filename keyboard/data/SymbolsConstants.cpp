/*
 * Holds one table per language that folds accented capitals to a plain capital. Each function
 * builds its table as a local static on the first call and returns the same const reference from
 * then on.
 */
#include "keyboard/data/SymbolsConstants.h"

namespace ClientMigration::Scripts {

const SymbolsConstants::SymbolMap& SymbolsConstants::INTERCHANGEABLE_SYMBOL_PT() {
    static const SymbolMap map{
        {u'Ã', u'A'}, {u'Â', u'A'}, {u'À', u'A'}, {u'Á', u'A'},  //
        {u'Ê', u'E'}, {u'É', u'E'}, {u'È', u'E'},                //
        {u'Í', u'I'}, {u'Î', u'I'}, {u'Ì', u'I'},                //
        {u'Ñ', u'N'},                                            //
        {u'Õ', u'O'}, {u'Ô', u'O'}, {u'Ó', u'O'}, {u'Ò', u'O'},  //
        {u'Ú', u'U'}, {u'Û', u'U'}, {u'Ù', u'U'},                //
    };
    return map;
}

// Ñ has no entry here, unlike in the PT table, so this one gives no plain capital for it.
const SymbolsConstants::SymbolMap& SymbolsConstants::INTERCHANGEABLE_SYMBOL_ES() {
    static const SymbolMap map{{u'Á', u'A'}, {u'É', u'E'}, {u'Í', u'I'}, {u'Ó', u'O'}, {u'Ú', u'U'}};
    return map;
}

const SymbolsConstants::SymbolMap& SymbolsConstants::INTERCHANGEABLE_SYMBOL_RU() {
    // Both letters are Cyrillic, so neither equals the Latin E of the other tables.
    static const SymbolMap map{{u'\u0401', u'\u0415'}};  // Ё -> Е (Cyrillic)
    return map;
}

const SymbolsConstants::SymbolMap& SymbolsConstants::INTERCHANGEABLE_SYMBOL_TR() {
    static const SymbolMap map{{u'Â', u'A'}, {u'Û', u'U'}, {u'Î', u'I'}};
    return map;
}

}  // namespace ClientMigration::Scripts
