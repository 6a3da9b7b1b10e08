// Raised by GUIUtility to leave the current GUI pass early.
using System;

namespace TarnuEngine
{
    /// <summary>Raised by GUIUtility.LeaveGUI to leave the current GUI pass early; the engine consumes it.</summary>
    public sealed class LeaveGUIPassException : Exception
    {
        /// <summary>An exception without message or inner exception.</summary>
        public LeaveGUIPassException() {}
    }
}
