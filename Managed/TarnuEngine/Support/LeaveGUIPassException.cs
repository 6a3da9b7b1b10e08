// Raised by GUIUtility to leave the current GUI pass early.
using System;

namespace TarnuEngine
{
    public sealed class LeaveGUIPassException : Exception
    {
        public LeaveGUIPassException() {}
    }
}
