#pragma once

/// Which servers the app runs against. The session stores the number; domains, the keystore and
/// launch parameters use the name as it is written here.
enum class BackendEnvironment {
    production,
    experimental,
    stage,
    qa,
    stub,  ///< None: built-in doubles stand in for them.
};
