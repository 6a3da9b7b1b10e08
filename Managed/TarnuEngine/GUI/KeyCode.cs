// Key codes shared with the engine's input: character keys use the character's code.
namespace TarnuEngine
{
    /// <summary>The keys of the keyboard, as input and GUI events name them; character keys use the character's code.</summary>
    public enum KeyCode
    {
        /// <summary>No key.</summary>
        None = 0,
        /// <summary>The backspace key.</summary>
        Backspace = 8,
        /// <summary>The tab key.</summary>
        Tab = 9,
        /// <summary>The return (enter) key of the main keyboard.</summary>
        Return = 13,
        /// <summary>The escape key.</summary>
        Escape = 27,
        /// <summary>The space bar.</summary>
        Space = 32,
        /// <summary>The 0 key of the main keyboard row.</summary>
        Alpha0 = 48,
        /// <summary>The 1 key of the main keyboard row.</summary>
        Alpha1 = 49,
        /// <summary>The 2 key of the main keyboard row.</summary>
        Alpha2 = 50,
        /// <summary>The 3 key of the main keyboard row.</summary>
        Alpha3 = 51,
        /// <summary>The 4 key of the main keyboard row.</summary>
        Alpha4 = 52,
        /// <summary>The 5 key of the main keyboard row.</summary>
        Alpha5 = 53,
        /// <summary>The 6 key of the main keyboard row.</summary>
        Alpha6 = 54,
        /// <summary>The 7 key of the main keyboard row.</summary>
        Alpha7 = 55,
        /// <summary>The 8 key of the main keyboard row.</summary>
        Alpha8 = 56,
        /// <summary>The 9 key of the main keyboard row.</summary>
        Alpha9 = 57,
        /// <summary>The A key (the code of "a").</summary>
        A = 97,
        /// <summary>The B key (the code of "b").</summary>
        B = 98,
        /// <summary>The C key (the code of "c").</summary>
        C = 99,
        /// <summary>The D key (the code of "d").</summary>
        D = 100,
        /// <summary>The E key (the code of "e").</summary>
        E = 101,
        /// <summary>The F key (the code of "f").</summary>
        F = 102,
        /// <summary>The G key (the code of "g").</summary>
        G = 103,
        /// <summary>The H key (the code of "h").</summary>
        H = 104,
        /// <summary>The I key (the code of "i").</summary>
        I = 105,
        /// <summary>The J key (the code of "j").</summary>
        J = 106,
        /// <summary>The K key (the code of "k").</summary>
        K = 107,
        /// <summary>The L key (the code of "l").</summary>
        L = 108,
        /// <summary>The M key (the code of "m").</summary>
        M = 109,
        /// <summary>The N key (the code of "n").</summary>
        N = 110,
        /// <summary>The O key (the code of "o").</summary>
        O = 111,
        /// <summary>The P key (the code of "p").</summary>
        P = 112,
        /// <summary>The Q key (the code of "q").</summary>
        Q = 113,
        /// <summary>The R key (the code of "r").</summary>
        R = 114,
        /// <summary>The S key (the code of "s").</summary>
        S = 115,
        /// <summary>The T key (the code of "t").</summary>
        T = 116,
        /// <summary>The U key (the code of "u").</summary>
        U = 117,
        /// <summary>The V key (the code of "v").</summary>
        V = 118,
        /// <summary>The W key (the code of "w").</summary>
        W = 119,
        /// <summary>The X key (the code of "x").</summary>
        X = 120,
        /// <summary>The Y key (the code of "y").</summary>
        Y = 121,
        /// <summary>The Z key (the code of "z").</summary>
        Z = 122,
        /// <summary>The forward delete key.</summary>
        Delete = 127,
        /// <summary>The 0 key of the numeric keypad.</summary>
        Keypad0 = 256,
        /// <summary>The 1 key of the numeric keypad.</summary>
        Keypad1 = 257,
        /// <summary>The 2 key of the numeric keypad.</summary>
        Keypad2 = 258,
        /// <summary>The 3 key of the numeric keypad.</summary>
        Keypad3 = 259,
        /// <summary>The 4 key of the numeric keypad.</summary>
        Keypad4 = 260,
        /// <summary>The 5 key of the numeric keypad.</summary>
        Keypad5 = 261,
        /// <summary>The 6 key of the numeric keypad.</summary>
        Keypad6 = 262,
        /// <summary>The 7 key of the numeric keypad.</summary>
        Keypad7 = 263,
        /// <summary>The 8 key of the numeric keypad.</summary>
        Keypad8 = 264,
        /// <summary>The 9 key of the numeric keypad.</summary>
        Keypad9 = 265,
        /// <summary>The period key of the numeric keypad.</summary>
        KeypadPeriod = 266,
        /// <summary>The divide key of the numeric keypad.</summary>
        KeypadDivide = 267,
        /// <summary>The multiply key of the numeric keypad.</summary>
        KeypadMultiply = 268,
        /// <summary>The minus key of the numeric keypad.</summary>
        KeypadMinus = 269,
        /// <summary>The plus key of the numeric keypad.</summary>
        KeypadPlus = 270,
        /// <summary>The enter key of the numeric keypad.</summary>
        KeypadEnter = 271,
        /// <summary>The equals key of the numeric keypad.</summary>
        KeypadEquals = 272,
        /// <summary>The up arrow key.</summary>
        UpArrow = 273,
        /// <summary>The down arrow key.</summary>
        DownArrow = 274,
        /// <summary>The right arrow key.</summary>
        RightArrow = 275,
        /// <summary>The left arrow key.</summary>
        LeftArrow = 276,
        /// <summary>The insert key.</summary>
        Insert = 277,
        /// <summary>The home key.</summary>
        Home = 278,
        /// <summary>The end key.</summary>
        End = 279,
        /// <summary>The page up key.</summary>
        PageUp = 280,
        /// <summary>The page down key.</summary>
        PageDown = 281,
        /// <summary>The function key F1.</summary>
        F1 = 282,
        /// <summary>The function key F2.</summary>
        F2 = 283,
        /// <summary>The function key F3.</summary>
        F3 = 284,
        /// <summary>The function key F4.</summary>
        F4 = 285,
        /// <summary>The function key F5.</summary>
        F5 = 286,
        /// <summary>The function key F6.</summary>
        F6 = 287,
        /// <summary>The function key F7.</summary>
        F7 = 288,
        /// <summary>The function key F8.</summary>
        F8 = 289,
        /// <summary>The function key F9.</summary>
        F9 = 290,
        /// <summary>The function key F10.</summary>
        F10 = 291,
        /// <summary>The function key F11.</summary>
        F11 = 292,
        /// <summary>The function key F12.</summary>
        F12 = 293,
        /// <summary>The function key F13.</summary>
        F13 = 294,
        /// <summary>The function key F14.</summary>
        F14 = 295,
        /// <summary>The function key F15.</summary>
        F15 = 296
    }
}
