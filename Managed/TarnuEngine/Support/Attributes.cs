// Attribute classes of the engine interface that carry no behaviour of their own.
using System;

namespace TarnuEngine
{
    // Marks script classes that also run in edit mode.
    [AttributeUsage(AttributeTargets.Class)]
    public sealed class EditModeAttribute : Attribute
    {
        public EditModeAttribute() {}
    }

    // Marks internal calls that need no managed wrapper.
    public sealed class WrapperlessIcall : Attribute
    {
        public WrapperlessIcall() {}
    }

    public sealed class WriteAccessAttribute : Attribute
    {
        public WriteAccessAttribute() {}
    }

    // The component types a script class needs on its game object; added before the script.
    [AttributeUsage(AttributeTargets.Class, AllowMultiple = true)]
    public sealed class RequiredComponentsAttribute : Attribute
    {
        public Type m_Type0;
        public Type m_Type1;
        public Type m_Type2;

        public RequiredComponentsAttribute(Type requiredComponent) { m_Type0 = requiredComponent; }
    }

    public enum TypeRuleKind
    {
        TypeReferencedByFirstArgument,
        TypeReferencedBySecondArgument,
        ArrayOfTypeReferencedByFirstArgument,
        ArrayOfTypeReferencedBySecondArgument,
        TypeOfFirstArgument,
    }

    // How a tool infers the result type of the marked method.
    [AttributeUsage(AttributeTargets.Method)]
    public sealed class TypeRuleAttribute : Attribute
    {
        readonly string rule;

        public TypeRuleAttribute(TypeRuleKind rule) { this.rule = rule.ToString(); }
        public TypeRuleAttribute(string rule) { this.rule = rule; }

        public override string ToString() { return rule; }
    }
}
