// The engine's key codes that the interface's key messages carry.
namespace UIKit
{
    public static class UIKeyCodes
    {
        public const int Tab = 9;
        public const int Escape = 27;
        public const int UpArrow = 273;
        public const int DownArrow = 274;
        public const int RightArrow = 275;
        public const int LeftArrow = 276;
    }
}
